import { ThemeProvider } from '@mui/material/styles';
import { act, fireEvent, render, screen } from '@testing-library/react';
import { Provider } from 'react-redux';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { I18nProvider } from '../../../core/i18n/I18nProvider';
import { builtInThemes } from '../../../core/shell/themes/themes';
import { createAppStore } from '../../../core/store/store';
import { registerKits } from '../../../kits';
import type { GlobalResourceRow, ResourceItem } from '../model/types';
import { resourceCellDisplay } from './resourceCellDisplay';
import { TreeGrid } from './TreeGrid';
import { nextWindow, rowsInSpan } from './useRowWindow';

// Counts cell draws: every drawn resource cell asks for its display once.
vi.mock('./resourceCellDisplay', async (original) => {
  const actual = await original<typeof import('./resourceCellDisplay')>();
  return { ...actual, resourceCellDisplay: vi.fn(actual.resourceCellDisplay) };
});
const cellDraws = vi.mocked(resourceCellDisplay);

const SERVERS = ['n1', 'n2', 'n3'];

function item(server: string, tag: string, status = 'OSU'): ResourceItem {
  return { server, tag, id: `${tag}-id`, status, app: 'gen', type: 'app', priority: 1 };
}

/** `count` flat rows with a cell on every server; built afresh on every call, as a refresh does. */
function flatRows(count: number, change?: { row: number; server: string; status: string }): GlobalResourceRow[] {
  return Array.from({ length: count }, (_, row) => {
    const tag = `res${row}`;
    const resources = Object.fromEntries(SERVERS.map((server) => [server,
      item(server, tag, change?.row === row && change.server === server ? change.status : 'OSU')]));
    return { name: tag, id: `${tag}-id`, globalStatus: 'failed', resources, children: [], row };
  });
}

const store = createAppStore();
const grid = (rows: GlobalResourceRow[]) => (
  <Provider store={store}>
    <I18nProvider languageTag="en-US">
      <ThemeProvider theme={builtInThemes.light}>
        <TreeGrid
          headers={SERVERS.map((name) => ({ name, status: 'Alive' }))}
          serverNames={SERVERS}
          rows={rows}
          rollup="failed"
          hidden={{}}
          displayNameType="Tag"
          onToggle={() => {}}
          onDropServer={() => {}}
          onCellContextMenu={() => {}}
          onCellMenu={() => {}}
        />
      </ThemeProvider>
    </I18nProvider>
  </Provider>
);

const drawnTags = () => [...document.querySelectorAll<HTMLElement>('.treeRow')].map((row) => row.dataset.tag);
const spacerHeights = () => [...document.querySelectorAll<HTMLElement>('.treeSpacer')].map((row) => row.style.height);

describe('row window arithmetic', () => {
  it.each([
    ['the top of the body', 0, 400, { start: 0, end: 10 }],
    ['a span across row edges', 50, 130, { start: 1, end: 4 }],
    ['a span above the body', -500, -100, { start: 0, end: 0 }],
    ['a span past the last row', 3900, 5000, { start: 97, end: 100 }],
  ])('draws the rows overlapping %s', (_, top, bottom, expected) => {
    expect(rowsInSpan(top, bottom, 40, 100)).toEqual(expected);
  });

  it('keeps the window while it holds the view, and moves it with overscan when it does not', () => {
    const current = { start: 0, end: 30 };
    expect(nextWindow(current, { top: 200, bottom: 1000 }, 800, 40, 100)).toBe(current);
    expect(nextWindow(current, { top: 1000, bottom: 1800 }, 800, 40, 100)).toEqual({ start: 5, end: 65 });
    expect(nextWindow(current, { top: 0, bottom: 0 }, 800, 40, 100)).toBe(current);
    expect(nextWindow({ start: 0, end: 30 }, { top: 0, bottom: 400 }, 800, 40, 8)).toEqual({ start: 0, end: 8 });
  });
});

describe('tree grid windowing', () => {
  let bodyTop = 0;
  beforeEach(() => {
    bodyTop = 0;
    vi.spyOn(HTMLTableSectionElement.prototype, 'getBoundingClientRect').mockImplementation(
      () => ({ top: bodyTop, bottom: bodyTop + 40_000, left: 0, right: 0, width: 0, height: 40_000, x: 0, y: bodyTop, toJSON: () => ({}) }),
    );
    cellDraws.mockClear();
  });
  afterEach(() => vi.restoreAllMocks());

  it('draws only the rows near the view, with spacers for the rest, and follows scrolling', async () => {
    render(grid(flatRows(1000)));
    const first = drawnTags();
    expect(first[0]).toBe('res0');
    expect(first.length).toBeGreaterThan(10);
    expect(first.length).toBeLessThan(100);
    expect(spacerHeights()).toEqual([`${(1000 - first.length) * 40}px`]);

    bodyTop = -20_000;
    await act(async () => {
      window.dispatchEvent(new Event('scroll'));
      await new Promise((resolve) => requestAnimationFrame(() => resolve(undefined)));
    });
    const scrolled = drawnTags();
    expect(scrolled).toContain('res500');
    expect(scrolled).not.toContain('res0');
    const start = Number(scrolled[0]?.slice(3));
    expect(spacerHeights()).toEqual([`${start * 40}px`, `${(1000 - start - scrolled.length) * 40}px`]);
  });

  it('draws one screen of rows first, and the rows ahead once that draw is on the screen', async () => {
    render(grid(flatRows(1000)));
    const screenRows = Math.ceil(window.innerHeight / 40);
    expect(drawnTags()).toHaveLength(screenRows);
    await act(async () => {
      await new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 5)));
    });
    expect(drawnTags().length).toBe(Math.ceil(1.5 * window.innerHeight / 40));
  });

  it('redraws only the cells whose resource changed when a new picture arrives', () => {
    const view = render(grid(flatRows(5)));
    expect(cellDraws).toHaveBeenCalledTimes(5 * SERVERS.length);

    cellDraws.mockClear();
    view.rerender(grid(flatRows(5)));
    expect(cellDraws).not.toHaveBeenCalled();

    view.rerender(grid(flatRows(5, { row: 2, server: 'n2', status: 'ISP' })));
    expect(cellDraws).toHaveBeenCalledTimes(1);
    expect(cellDraws.mock.calls[0][0]).toMatchObject({ server: 'n2', tag: 'res2', status: 'ISP' });
  });
});

describe('tree grid for the keyboard and screen readers', () => {
  // app (in service on n1, standby on n2) with the child fs; db alone. Neither is on n3.
  const nested = (): GlobalResourceRow[] => [
    {
      name: 'app', id: 'app-id', globalStatus: 'normal', row: 0,
      resources: { n1: { ...item('n1', 'app', 'ISP'), priority: 1 }, n2: { ...item('n2', 'app'), priority: 10 } },
      children: [{ name: 'fs', id: 'fs-id', globalStatus: 'normal', row: 1, resources: { n1: item('n1', 'fs', 'ISP'), n2: item('n2', 'fs') }, children: [] }],
    },
    { name: 'db', id: 'db-id', globalStatus: 'failed', row: 2, resources: { n1: item('n1', 'db', 'OSF') }, children: [] },
  ];
  const onToggle = vi.fn();
  const onCellMenu = vi.fn();
  const keyGrid = (hidden: Record<number, Record<string, boolean>> = {}) => (
    <Provider store={store}>
      <I18nProvider languageTag="en-US">
        <ThemeProvider theme={builtInThemes.light}>
          <TreeGrid
            headers={[{ name: 'n1', status: 'Alive' }, { name: 'n2', status: 'Warning' }, { name: 'n3', status: 'Dead' }]}
            serverNames={SERVERS}
            rows={nested()}
            rollup="failed"
            hidden={hidden}
            displayNameType="Tag"
            onToggle={onToggle}
            onDropServer={() => {}}
            onCellContextMenu={() => {}}
            onCellMenu={onCellMenu}
          />
        </ThemeProvider>
      </I18nProvider>
    </Provider>
  );
  const nameOf = (element: Element) => element.getAttribute('aria-label');
  const tabStops = () => [...document.querySelectorAll('#resourceTree [tabindex="0"]')];
  const focused = () => document.activeElement as HTMLElement;
  const key = (k: string, mods: Record<string, boolean> = {}) => fireEvent.keyDown(focused(), { key: k, ...mods });
  beforeEach(() => {
    onToggle.mockClear();
    onCellMenu.mockClear();
  });

  it('tells rows, cells and headers by name, level and expanded state', () => {
    render(keyGrid());
    const grid = screen.getByRole('treegrid', { name: 'Resource hierarchy tree' });
    expect(grid.getAttribute('aria-rowcount')).toBe('4');
    expect(grid.getAttribute('aria-colcount')).toBe('4');
    const app = screen.getByRole('row', { name: 'app' });
    expect(app.getAttribute('aria-level')).toBe('1');
    expect(app.getAttribute('aria-expanded')).toBe('true');
    const fs = screen.getByRole('row', { name: 'fs' });
    expect(fs.getAttribute('aria-level')).toBe('2');
    expect(fs.hasAttribute('aria-expanded')).toBe(false);
    expect(screen.getByRole('row', { name: 'db' }).getAttribute('aria-rowindex')).toBe('4');
    screen.getByRole('rowheader', { name: 'app: Active Protected' });
    screen.getByRole('rowheader', { name: 'db: Not Active' });
    screen.getByRole('gridcell', { name: 'n2, app, priority 10: Passive' });
    screen.getByRole('gridcell', { name: 'n1, db, priority 1: Failed' });
    screen.getByRole('gridcell', { name: 'n3, db: not on this server' });
    screen.getByRole('columnheader', { name: 'n2: Warning' });
    screen.getByRole('columnheader', { name: 'n3: Dead' });
    screen.getByRole('button', { name: 'Collapse app' });
  });

  it.each([
    ['a mirror source', { status: 'ISP', kitStatus: undefined }, 'Source'],
    ['a mirror target out of sync', { status: 'OSU', kitStatus: 'OutOfSync' }, 'Out Of Sync'],
    ['a plain resource', { status: 'OSF', kitStatus: undefined, app: 'gen', type: 'app' }, 'Failed'],
  ])('names the cell of %s with what the cell shows, in the order written', (_, state, shown) => {
    registerKits();
    const mirror = { ...item('n1', 'data'), app: 'scsi', type: 'netraid', priority: 10, ...state };
    render(grid([{ name: 'data', id: 'data-id', globalStatus: 'normal', row: 0, resources: { n1: mirror }, children: [] }]));
    const cell = document.querySelector('.resourceCell[data-server="n1"]')!;
    const words = (text: string) => text.split(/[^\p{L}\p{N}]+/u).filter(Boolean);
    const written = words(cell.textContent!);
    expect(written).toEqual(words(`10 ${shown}`));
    // The name is server, tag and the priority's word, then exactly what is written in the cell.
    expect(words(nameOf(cell)!)).toEqual(['n1', 'data', 'priority', ...written]);
  });

  it('names a collapsed row\'s toggle for expanding it', () => {
    render(keyGrid({ 0: { app: true } }));
    expect(screen.getByRole('row', { name: 'app' }).getAttribute('aria-expanded')).toBe('false');
    screen.getByRole('button', { name: 'Expand app' });
    expect(screen.queryByRole('row', { name: 'fs' })).toBeNull();
  });

  it('has one tab stop, which the arrow keys move cell by cell', () => {
    render(keyGrid());
    expect(tabStops()).toHaveLength(1);
    const first = tabStops()[0] as HTMLElement;
    expect(nameOf(first)).toBe('app: Active Protected');
    act(() => first.focus());
    key('ArrowRight');
    expect(nameOf(focused())).toBe('n1, app, priority 1: Active');
    key('ArrowDown');
    expect(nameOf(focused())).toBe('n1, fs, priority 1: Active');
    key('End');
    expect(nameOf(focused())).toBe('n3, fs: not on this server');
    key('Home', { ctrlKey: true });
    expect(focused().getAttribute('id')).toBe('rollupCell');
    expect(tabStops()).toEqual([focused()]);
  });

  it('expands, collapses, goes to the parent and opens the focused cell\'s menu', () => {
    render(keyGrid());
    act(() => (tabStops()[0] as HTMLElement).focus());
    key('ArrowLeft');
    expect(onToggle).toHaveBeenLastCalledWith(0, 'app', true);
    key('ArrowDown');
    key('ArrowLeft');
    expect(nameOf(focused())).toBe('app: Active Protected');
    key('ArrowDown');
    key('ArrowRight');
    key('Enter');
    expect(onCellMenu).toHaveBeenLastCalledWith(focused());
    key('F10', { shiftKey: true });
    key('ContextMenu');
    expect(onCellMenu).toHaveBeenCalledTimes(3);
    expect(onToggle).toHaveBeenCalledTimes(1);
  });
});
