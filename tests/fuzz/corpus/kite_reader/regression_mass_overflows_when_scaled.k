.node 0 0 0 3e38 0 0
