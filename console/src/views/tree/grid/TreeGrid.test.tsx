import { ThemeProvider } from '@mui/material/styles';
import { act, render } from '@testing-library/react';
import { Provider } from 'react-redux';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { I18nProvider } from '../../../core/i18n/I18nProvider';
import { builtInThemes } from '../../../core/shell/themes/themes';
import { createAppStore } from '../../../core/store/store';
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
