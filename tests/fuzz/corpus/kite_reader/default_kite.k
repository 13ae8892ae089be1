Breezora default kite, written by gen_kite.
Records start with a dot in the first column; every other line is a comment.

Rider, bar and feet: node 0 rider, 1-2 bar ends, 3-4 foot points
.node 0.0000 13.4000 0.0000 45.0000 -1.000000 -1.000000 /0
.node 0.6206 13.9588 -0.5500 0.5000 -1.000000 -1.000000 /1
.node 0.6206 13.9588 0.5500 0.5000 -1.000000 -1.000000 /2
.node 0.0000 10.1000 -1.1000 1.0000 -1.000000 -1.000000 /3
.node 0.0000 10.1000 1.1000 1.0000 -1.000000 -1.000000 /4

Canopy: 5-13 leading edge, 14-22 middle row, 23-31 trailing edge
.node 26.8385 38.3765 -4.6985 0.1200 0.000000 0.000000 /5
.node 27.6712 39.4166 -3.9668 0.1200 0.000000 0.125000 /6
.node 28.3398 40.2260 -2.8679 0.1200 0.000000 0.250000 /7
.node 28.7720 40.7395 -1.5035 0.1200 0.000000 0.375000 /8
.node 28.9213 40.9154 0.0000 0.1200 0.000000 0.500000 /9
.node 28.7720 40.7395 1.5035 0.1200 0.000000 0.625000 /10
.node 28.3398 40.2260 2.8679 0.1200 0.000000 0.750000 /11
.node 27.6712 39.4166 3.9668 0.1200 0.000000 0.875000 /12
.node 26.8385 38.3765 4.6985 0.1200 0.000000 1.000000 /13
.node 27.2348 37.9223 -4.5279 0.0600 0.500000 0.000000 /14
.node 28.1606 38.7559 -3.7712 0.0600 0.500000 0.125000 /15
.node 28.8755 39.3996 -2.6999 0.0600 0.500000 0.250000 /16
.node 29.3265 39.8057 -1.4071 0.0600 0.500000 0.375000 /17
.node 29.4806 39.9444 0.0000 0.0600 0.500000 0.500000 /18
.node 29.3265 39.8057 1.4071 0.0600 0.500000 0.625000 /19
.node 28.8755 39.3996 2.6999 0.0600 0.500000 0.750000 /20
.node 28.1606 38.7559 3.7712 0.0600 0.500000 0.875000 /21
.node 27.2348 37.9223 4.5279 0.0600 0.500000 1.000000 /22
.node 27.7234 37.5512 -4.6985 0.0600 1.000000 0.000000 /23
.node 28.8729 38.2960 -3.9668 0.0600 1.000000 0.125000 /24
.node 29.7678 38.8944 -2.8679 0.0600 1.000000 0.250000 /25
.node 30.3357 39.2813 -1.5035 0.0600 1.000000 0.375000 /26
.node 30.5303 39.4150 0.0000 0.0600 1.000000 0.500000 /27
.node 30.3357 39.2813 1.5035 0.0600 1.000000 0.625000 /28
.node 29.7678 38.8944 2.8679 0.0600 1.000000 0.750000 /29
.node 28.8729 38.2960 3.9668 0.0600 1.000000 0.875000 /30
.node 27.7234 37.5512 4.6985 0.0600 1.000000 1.000000 /31

Front-line bridle points of the two halves
.node 26.0469 38.0223 -2.5244 0.0400 -1.000000 -1.000000 /32
.node 26.0469 38.0223 2.5244 0.0400 -1.000000 -1.000000 /33

Board: 34-35 board ends, 36 board-normal point
.node 0.0000 10.1000 -1.1000 1.5000 -1.000000 -1.000000 /34
.node 0.0000 10.1000 1.1000 1.5000 -1.000000 -1.000000 /35
.node -1.0000 13.4000 0.0000 0.2000 -1.000000 -1.000000 /36

Panels: two rows of quads (leading edge to middle row, middle row to
trailing edge), each split into two triangles, mirrored across the centre.
.polygon 5 6 15
.polygon 5 15 14
.polygon 6 7 16
.polygon 6 16 15
.polygon 7 8 17
.polygon 7 17 16
.polygon 8 9 18
.polygon 8 18 17
.polygon 10 9 18
.polygon 10 18 19
.polygon 11 10 19
.polygon 11 19 20
.polygon 12 11 20
.polygon 12 20 21
.polygon 13 12 21
.polygon 13 21 22
.polygon 14 15 24
.polygon 14 24 23
.polygon 15 16 25
.polygon 15 25 24
.polygon 16 17 26
.polygon 16 26 25
.polygon 17 18 27
.polygon 17 27 26
.polygon 19 18 27
.polygon 19 27 28
.polygon 20 19 28
.polygon 20 28 29
.polygon 21 20 29
.polygon 21 29 30
.polygon 22 21 30
.polygon 22 30 31

Lines (ropes, slack when pushed):
0, 1: front lines from the bridle points to the harness (act while hooked in)
2: safety leash from the leading edge's centre to the rider (acts unhooked)
.line 32 0
.line 33 0
.line 9 0

Strong lines (push and pull), by slot:
0: spreader between the two bridle points (hooked in)
1, 2: bridle legs of the first half
3, 4: centre bridle legs (hooked in; unhooking lets the centre go)
5, 6: bridle legs of the second half
7, 8: front lines to the bar ends (unhooked)
9, 10: crossed front lines for the first half of a handle pass
11, 12: foot straps, foot points to board ends
13: leading-edge tip spreader
14, 15: steering lines, trailing-edge tips to the bar ends (let go in mode 3)
.strongline 32 33 0
.strongline 6 32 1
.strongline 8 32 2
.strongline 32 9 3
.strongline 33 9 4
.strongline 10 33 5
.strongline 12 33 6
.strongline 32 1 7
.strongline 33 2 8
.strongline 32 2 9
.strongline 33 1 10
.strongline 3 34 11
.strongline 4 35 12
.strongline 5 13 13
.strongline 23 1 14
.strongline 31 2 15

Pulleys: x y z mass, anchor, rope ends (outer bridle of each half)
.pulley 26.972 38.790 -3.280 0.030 32 5 7
.pulley 26.972 38.790 3.280 0.030 33 13 11
