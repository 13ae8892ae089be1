; values a record leaves out carry over from the records before it
.node 1 2 3 0.5 0.25 0.75 /0
.node 0 0 0 12345 -1 -1 /1
.node 4 5 6
  .node 9 9 9 1 0 0
.polygon 0 1 2
.strongline 0 1
.line 1 2
.pulley 1 1 1 12345 0 1 2
.pulley 2 2 2
node 1 2 3 4 5 6
.line
