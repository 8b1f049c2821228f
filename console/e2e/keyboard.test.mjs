// The console by keyboard alone, and the names a screen reader reads in the resource grid.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { expectServerStatus, expectText, signIn, story, useCluster } from './harness.mjs';

const env = useCluster();

/** What has the focus: its id, the grid data it carries and its accessible name. */
const focused = (page) => page.evaluate(() => {
  const element = document.activeElement;
  return {
    id: element?.id ?? '',
    tag: element?.getAttribute('data-tag') ?? '',
    server: element?.getAttribute('data-server') ?? '',
    state: element?.getAttribute('data-state') ?? '',
    name: element?.getAttribute('aria-label') ?? '',
  };
});

/** Presses `key` until the focused element matches, at most `limit` times. */
async function pressUntil(page, key, matches, what, limit = 40) {
  for (let i = 0; i < limit; i += 1) {
    if (matches(await focused(page))) return;
    await page.keyboard.press(key);
  }
  assert.fail(`${what} was not reached with ${key}; the focus is on ${JSON.stringify(await focused(page))}`);
}

test('an administrator brings a standby cell in service with the keyboard alone', async (t) => {
  await story(t, env.browser, {}, async (page) => {
    await page.goto(env.cluster.consoleUrl);
    await page.locator('#username').waitFor();
    await pressUntil(page, 'Tab', (f) => f.id === 'username', 'the user name field');
    await page.keyboard.type('admin');
    await page.keyboard.press('Tab');
    assert.equal((await focused(page)).id, 'password');
    await page.keyboard.type('admin');
    await page.keyboard.press('Enter');
    await page.waitForURL(/#\/resource\/tree$/, { timeout: 30000 });
    await page.locator('.resourceCell[data-server="node2"][data-tag="app-web"][data-state="OSU"]').waitFor({ timeout: 30000 });

    // The skip link stands before the navigation (the sign-in form that had the focus is gone, so
    // Tab goes on from where it stood) and leads into the grid.
    await page.keyboard.press('Tab');
    await pressUntil(page, 'Shift+Tab', (f) => f.id === 'skipToResourceGrid', 'the skip link', 5);
    await page.keyboard.press('Enter');
    assert.match((await focused(page)).name, /^[^,]+: /, 'the focus is on a row header of the grid');

    // Down to the app-web row, right to its node2 cell.
    await pressUntil(page, 'ArrowDown', (f) => f.tag === 'app-web', 'the app-web row');
    await pressUntil(page, 'ArrowRight', (f) => f.server === 'node2', 'the node2 cell of app-web', 5);
    assert.equal((await focused(page)).name, 'node2, app-web, priority 10: Passive');

    // The cell's menu takes the focus on its first enabled entry and follows the keys.
    await page.keyboard.press('Enter');
    await page.locator('#resourceContextMenu').waitFor();
    await page.waitForFunction(() => document.activeElement?.id === 'InServiceMenuItem');
    await page.keyboard.press('End');
    assert.notEqual((await focused(page)).id, 'InServiceMenuItem', 'End goes to the last entry');
    await page.keyboard.press('Home');
    assert.equal((await focused(page)).id, 'InServiceMenuItem');
    await page.keyboard.press('ArrowDown');
    assert.notEqual((await focused(page)).id, 'InServiceMenuItem', 'Down goes to the next enabled entry');
    await page.keyboard.press('Escape');
    await page.locator('#resourceContextMenu').waitFor({ state: 'hidden' });
    await page.waitForFunction(() => document.activeElement?.getAttribute('data-server') === 'node2');
    assert.equal((await focused(page)).tag, 'app-web', 'Escape returns the focus to the cell');

    // Shift+F10 opens the same menu; Enter picks In Service.
    await page.keyboard.press('Shift+F10');
    await page.waitForFunction(() => document.activeElement?.id === 'InServiceMenuItem');
    await page.keyboard.press('Enter');
    await page.locator('#InService_2_DialogCONFIRMContent').waitFor();
    await pressUntil(page, 'Tab', (f) => f.id === 'InService_ExecuteButton', 'the Execute button', 10);
    await page.keyboard.press('Enter');
    await page.locator('#InService_4_DialogRESULTContent').waitFor({ timeout: 60000 });
    await expectText(page, '#actionResultSuccess', 'app-web was brought in service on node2.');
    await pressUntil(page, 'Tab', (f) => f.id === 'InService_CloseButton', 'the Close button', 10);
    await page.keyboard.press('Enter');
    await page.locator('#InService_DialogTitle').waitFor({ state: 'detached' });

    // The focus is back on the cell, which now shows the resource in service.
    await page.waitForFunction(() => document.activeElement?.getAttribute('data-tag') === 'app-web'
      && document.activeElement?.getAttribute('data-state') === 'ISP', null, { timeout: 30000 });
    assert.equal((await focused(page)).name, 'node2, app-web, priority 10: Active');
  });
});

test('a screen reader reads the grid, a resource cell, a server header and a row by name', async (t) => {
  await story(t, env.browser, {}, async (page) => {
    await signIn(page, env.cluster.consoleUrl, 'admin', 'admin');
    await expectServerStatus(page, 'node2', 'Warning');
    const grid = page.getByRole('treegrid', { name: 'Resource hierarchy tree' });
    await grid.waitFor();

    const cell = grid.getByRole('gridcell', { name: 'node2, app-web, priority 10: Passive', exact: true });
    await cell.waitFor({ timeout: 30000 });
    assert.equal(await cell.getAttribute('data-state'), 'OSU');
    await grid.getByRole('gridcell', { name: 'node1, app-web, priority 1: Active', exact: true }).waitFor();

    // node2 has lost one of its two paths.
    await grid.getByRole('columnheader', { name: 'node2: Warning', exact: true }).waitFor();
    const node3 = await page.locator('.serverHeader[data-server="node3"]').getAttribute('data-status');
    await grid.getByRole('columnheader', { name: `node3: ${node3}`, exact: true }).waitFor();

    const row = grid.getByRole('row', { name: 'app-web', exact: true });
    assert.equal(await row.getAttribute('aria-level'), '1');
    assert.equal(await row.getAttribute('aria-expanded'), 'true');
    const child = grid.getByRole('row', { name: 'fs-web', exact: true });
    assert.equal(await child.getAttribute('aria-level'), '2');
    await row.getByRole('rowheader', { name: /^app-web: / }).waitFor();

    // Collapsing by the named toggle: the row says so, and the toggle now offers to expand.
    await row.getByRole('button', { name: 'Collapse app-web', exact: true }).click();
    await row.getByRole('button', { name: 'Expand app-web', exact: true }).waitFor();
    assert.equal(await row.getAttribute('aria-expanded'), 'false');
    assert.equal(await grid.getByRole('row', { name: 'fs-web', exact: true }).count(), 0);

    // Only the states the cells carry are told: one accessible snapshot shows what is read.
    const snapshot = await row.ariaSnapshot();
    assert.match(snapshot, /gridcell "node2, app-web, priority 10: Passive"/);
  });
});
