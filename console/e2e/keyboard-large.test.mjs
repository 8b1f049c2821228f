// The keyboard in a grid far longer than the screen: only the rows near the view are drawn, so
// the keys that jump far must scroll the row in and focus it once drawn.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { signIn, story, useCluster } from './harness.mjs';

// 400 hierarchies of 2 resources: 800 rows when expanded.
const env = useCluster({ generate: { nodes: 3, hierarchies: 400, depth: 2 } });

/** The focused cell: its grid row and column, whether the grid's view shows it whole, and its name. */
const focusedCell = (page) => page.evaluate(() => {
  const cell = document.activeElement;
  const row = cell?.closest('[aria-rowindex]');
  const grid = document.getElementById('resourceTree');
  if (!cell || !row || !grid) return undefined;
  const box = grid.getBoundingClientRect();
  const rect = cell.getBoundingClientRect();
  return {
    row: Number(row.getAttribute('aria-rowindex')),
    col: Number(cell.getAttribute('aria-colindex')),
    rows: Number(document.querySelector('[role="treegrid"]')?.getAttribute('aria-rowcount')),
    inView: rect.top >= box.top - 1 && rect.bottom <= box.bottom + 1,
    name: cell.getAttribute('aria-label') ?? cell.id,
  };
});

test('Ctrl+End, Page Up and Ctrl+Home reach rows far outside the drawn window', async (t) => {
  await story(t, env.browser, {}, async (page) => {
    await signIn(page, env.cluster.consoleUrl, 'admin', 'admin');
    await page.locator('.treeRow').first().waitFor({ timeout: 30000 });
    await page.locator('#skipToResourceGrid').focus();
    await page.keyboard.press('Enter');
    const first = await focusedCell(page);
    assert.equal(first.row, 2, 'the skip link leads to the first row');
    assert.ok(first.rows > 400, `the grid counts every row, drawn or not (${first.rows})`);

    await page.keyboard.press('Control+End');
    await page.waitForFunction(() => document.activeElement?.closest('[aria-rowindex]')?.getAttribute('aria-rowindex')
      === document.querySelector('[role="treegrid"]')?.getAttribute('aria-rowcount'), null, { timeout: 15000 });
    const last = await focusedCell(page);
    assert.equal(last.col, 4, 'the last column');
    assert.ok(last.inView, 'the last cell is scrolled into the view');

    await page.keyboard.press('PageUp');
    const up = await focusedCell(page);
    assert.ok(up.row < last.row && up.row > last.row - 40, `Page Up moves one screen up (${last.row} to ${up.row})`);
    assert.ok(up.inView);

    // The menu of a cell far down returns the focus to it.
    await page.keyboard.press('Enter');
    await page.locator('#resourceContextMenu').waitFor();
    await page.keyboard.press('Escape');
    await page.locator('#resourceContextMenu').waitFor({ state: 'hidden' });
    await page.waitForFunction((name) => document.activeElement?.getAttribute('aria-label') === name, up.name);

    await page.keyboard.press('Control+Home');
    await page.waitForFunction(() => document.activeElement?.id === 'rollupCell');
    await page.keyboard.press('ArrowDown');
    assert.equal((await focusedCell(page)).row, 2);
    assert.ok((await focusedCell(page)).inView, 'the first row shows below the sticky header');
  });
});
