#!/usr/bin/env python3
# Turns the table make-table prints into the rows of src/platform/CollationTable.inc.
import sys
entries = {}
for line in open(sys.argv[1]):
    p = line.split()
    if p[0] == 'IGN':
        entries[int(p[1], 16)] = ('ign',)
    elif p[0] == 'CHR':
        entries[int(p[1], 16)] = ('chr', int(p[2]), int(p[3]))
    elif p[0] == 'EXP':
        entries[int(p[1], 16)] = ('exp', p[2], int(p[3]))
single = {k: v for k, v in entries.items() if v[0] == 'chr'}
rows = []
for u in range(0x250):
    e = entries.get(u)
    if u == 0 or e is None or e[0] == 'ign':
        rows.append('{0, 0, 0, 0}')
    elif e[0] == 'chr':
        rows.append('{%d, %d, 0, 0}' % (e[1] + 1, e[2]))
    else:
        first, second = single[ord(e[1][0])][1] + 1, single[ord(e[1][1])][1] + 1
        rows.append('{%d, 0, %d, %d}' % (first, second, 240 if e[2] > 0 else 0))
out, line = [], '    '
for r in rows:
    item = r + ', '
    if len(line) + len(item) > 118:
        out.append(line.rstrip())
        line = '    '
    line += item
out.append(line.rstrip().rstrip(','))
print('\n'.join(out))
