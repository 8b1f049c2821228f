import { describe, expect, it } from 'vitest';
import { gridCommand, type FocusedRow, type GridPosition, type KeyPress } from './gridKeys';

// 10 body rows under the header row, 4 columns, 3 rows to a page.
const SHAPE = { rows: 10, cols: 4, pageRows: 3 };
const LEAF: FocusedRow = { hasChildren: false, collapsed: false, parent: 2 };
const OPEN: FocusedRow = { hasChildren: true, collapsed: false };
const SHUT: FocusedRow = { hasChildren: true, collapsed: true, parent: 0 };

const at = (row: number, col: number): GridPosition => ({ row, col });
const press = (key: string, mods: Partial<KeyPress> = {}): KeyPress => ({ key, ...mods });

describe('grid keys', () => {
  it.each<[string, KeyPress, GridPosition, FocusedRow | undefined, GridPosition]>([
    ['Down goes to the next row', press('ArrowDown'), at(4, 2), LEAF, at(5, 2)],
    ['Down from the header row enters the body', press('ArrowDown'), at(-1, 1), undefined, at(0, 1)],
    ['Down stays on the last row', press('ArrowDown'), at(9, 1), LEAF, at(9, 1)],
    ['Up from the first row goes to the header row', press('ArrowUp'), at(0, 3), LEAF, at(-1, 3)],
    ['Up stays on the header row', press('ArrowUp'), at(-1, 0), undefined, at(-1, 0)],
    ['Right goes to the next cell', press('ArrowRight'), at(3, 1), LEAF, at(3, 2)],
    ['Right on the first cell of an open row moves on', press('ArrowRight'), at(3, 0), OPEN, at(3, 1)],
    ['Right stays on the last column', press('ArrowRight'), at(3, 3), LEAF, at(3, 3)],
    ['Left goes to the previous cell', press('ArrowLeft'), at(3, 2), OPEN, at(3, 1)],
    ['Left on the first cell of a leaf goes to its parent', press('ArrowLeft'), at(3, 0), LEAF, at(2, 0)],
    ['Left on the first cell of a collapsed child goes to its parent', press('ArrowLeft'), at(1, 0), SHUT, at(0, 0)],
    ['Left on a top-level leaf stays', press('ArrowLeft'), at(0, 0), { hasChildren: false, collapsed: false }, at(0, 0)],
    ['Left on the header row moves along it', press('ArrowLeft'), at(-1, 2), undefined, at(-1, 1)],
    ['Home goes to the first cell of the row', press('Home'), at(5, 3), LEAF, at(5, 0)],
    ['End goes to the last cell of the row', press('End'), at(5, 1), LEAF, at(5, 3)],
    ['Ctrl+Home goes to the first cell of the grid', press('Home', { ctrlKey: true }), at(5, 2), LEAF, at(-1, 0)],
    ['Ctrl+End goes to the last cell of the grid', press('End', { ctrlKey: true }), at(1, 1), LEAF, at(9, 3)],
    ['Page Down moves a page of rows', press('PageDown'), at(2, 1), LEAF, at(5, 1)],
    ['Page Down stops at the last row', press('PageDown'), at(8, 1), LEAF, at(9, 1)],
    ['Page Up moves a page of rows', press('PageUp'), at(7, 2), LEAF, at(4, 2)],
    ['Page Up stops at the header row', press('PageUp'), at(1, 2), LEAF, at(-1, 2)],
  ])('%s', (_, key, from, row, to) => {
    expect(gridCommand(key, from, SHAPE, row)).toEqual({ kind: 'move', to });
  });

  it('moves at least one row a page when no row fits the view', () => {
    expect(gridCommand(press('PageDown'), at(2, 0), { ...SHAPE, pageRows: 0 }, LEAF)).toEqual({ kind: 'move', to: at(3, 0) });
  });

  it.each<[string, KeyPress, GridPosition, FocusedRow | undefined, ReturnType<typeof gridCommand>]>([
    ['Right on the first cell of a collapsed row expands it', press('ArrowRight'), at(1, 0), SHUT, { kind: 'expand' }],
    ['Left on the first cell of an open row collapses it', press('ArrowLeft'), at(0, 0), OPEN, { kind: 'collapse' }],
    ['+ expands a collapsed row from any cell', press('+'), at(1, 2), SHUT, { kind: 'expand' }],
    ['- collapses an open row from any cell', press('-'), at(0, 3), OPEN, { kind: 'collapse' }],
    ['+ on an open row does nothing', press('+'), at(0, 1), OPEN, undefined],
    ['- on a leaf does nothing', press('-'), at(4, 1), LEAF, undefined],
    ['Enter opens the menu', press('Enter'), at(4, 1), LEAF, { kind: 'menu' }],
    ['the context menu key opens the menu', press('ContextMenu'), at(-1, 2), undefined, { kind: 'menu' }],
    ['Shift+F10 opens the menu', press('F10', { shiftKey: true }), at(4, 1), LEAF, { kind: 'menu' }],
    ['F10 alone is not the grid\'s', press('F10'), at(4, 1), LEAF, undefined],
    ['Ctrl+Enter is not the grid\'s', press('Enter', { ctrlKey: true }), at(4, 1), LEAF, undefined],
    ['Alt+Down is not the grid\'s', press('ArrowDown', { altKey: true }), at(4, 1), LEAF, undefined],
    ['a letter is not the grid\'s', press('a'), at(4, 1), LEAF, undefined],
  ])('%s', (_, key, from, row, expected) => {
    expect(gridCommand(key, from, SHAPE, row)).toEqual(expected);
  });

  it('keeps the header row when the grid has no rows', () => {
    const empty = { rows: 0, cols: 3, pageRows: 5 };
    expect(gridCommand(press('ArrowDown'), at(-1, 1), empty)).toEqual({ kind: 'move', to: at(-1, 1) });
    expect(gridCommand(press('End', { ctrlKey: true }), at(-1, 0), empty)).toEqual({ kind: 'move', to: at(-1, 2) });
  });
});
