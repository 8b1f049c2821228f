// The resource hierarchy grid and its menus, as an administrator, an operator and a guest see them.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { expectText, findInGrid, signIn, storage, story, useCluster } from './harness.mjs';

const env = useCluster();

const row = (tag) => `.firstCell[data-tag="${tag}"]`;
const cell = (server, tag) => `.resourceCell[data-server="${server}"][data-tag="${tag}"]`;
const header = (server) => `.serverHeader[data-server="${server}"]`;

async function headerOrder(page) {
  return page.locator('.serverHeader').evaluateAll((cells) => cells.map((c) => c.dataset.server));
}

/** Right-clicks a cell and returns the entries of the menu that opened: id → enabled. */
async function menuEntries(page, selector, menuId, kitEntry) {
  await page.locator(selector).first().click({ button: 'right' });
  const menu = page.locator(`#${menuId}`);
  await menu.locator('[role="menuitem"]').first().waitFor();
  // A kit's own entries come with its code, fetched the first time one of its resources is opened.
  if (kitEntry) await menu.locator(`#${kitEntry}`).waitFor();
  const entries = await menu.locator('[role="menuitem"]').evaluateAll((items) =>
    Object.fromEntries(items.map((item) => [item.id, item.getAttribute('aria-disabled') !== 'true'])));
  await page.keyboard.press('Escape');
  await menu.waitFor({ state: 'hidden' });
  return entries;
}

const enabledOf = (entries) => Object.keys(entries).filter((id) => entries[id]);

/** Every row of the grid as "depth:tag", in order: the grid draws only the rows near its window, so
 *  it is scrolled through, half a screen at a time, and the rows seen are joined. */
async function allRows(page) {
  const grid = page.locator('#resourceTree');
  const seen = new Map();
  const settled = () => page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
  await grid.evaluate((element) => { element.scrollTop = 0; });
  for (let atEnd = false; ;) {
    await settled();
    const drawn = await page.locator('.treeRow').evaluateAll((list) => list.map((r) => [`${r.dataset.row}|${r.dataset.depth}:${r.dataset.tag}`, `${r.dataset.depth}:${r.dataset.tag}`]));
    for (const [key, text] of drawn) if (!seen.has(key)) seen.set(key, text);
    if (atEnd) break;
    atEnd = await grid.evaluate((element) => {
      element.scrollTop += element.clientHeight / 2;
      return element.scrollTop + element.clientHeight >= element.scrollHeight - 1;
    });
  }
  await grid.evaluate((element) => { element.scrollTop = 0; });
  return [...seen.values()];
}

/** Scrolls the windowed grid from the top until the row of the tag is drawn. */
const scrollToRow = (page, tag) => findInGrid(page, row(tag));

test('an administrator sees every hierarchy with its states, priorities and the roll-up', async (t) => {
  await story(t, env.browser, {}, async (page) => {
    await signIn(page, env.cluster.consoleUrl, 'admin', 'admin');
    await page.locator(cell('node1', 'app-web')).waitFor();
    assert.deepEqual(await headerOrder(page), ['node1', 'node2', 'node3']);
    // node1 and node2 each have a dead path between them; node3's paths are all alive.
    for (const [server, status] of [['node1', 'Warning'], ['node2', 'Warning'], ['node3', 'Alive']]) {
      await page.locator(`${header(server)}[data-status="${status}"]`).waitFor();
    }
    // Every hierarchy of the demo, children under their parents; fs-shared under both parents. The
    // first draw holds one screen of rows, the rest follow at once.
    const rows = await allRows(page);
    assert.equal(rows.length, 56);
    assert.deepEqual(rows.slice(0, 4), ['0:app-web', '1:fs-web', '2:datarep-web', '1:ip-10.1.2.50']);
    assert.equal(rows.filter((r) => r.endsWith(':fs-shared')).length, 2);
    // The Apache hierarchy is owned by node1, which holds it under another tag.
    assert.ok(rows.includes('0:apache-www-dr'));
    for (const [tag, status] of [['app-web', 'normal'], ['oracle-ORCL', 'failed'], ['ip-10.1.2.60', 'warning'],
      ['nfs-/export/home', 'failed'], ['fs-logs', 'normal']]) {
      await scrollToRow(page, tag);
      await page.locator(`${row(tag)}[data-status="${status}"]`).waitFor();
    }
    for (const [server, tag, state, priority] of [['node1', 'app-web', 'ISP', '1'], ['node3', 'app-web', 'OSU', '20'],
      ['node1', 'oracle-ORCL', 'OSF', '1'], ['node2', 'fs-logs', 'ISU', '1']]) {
      await scrollToRow(page, tag);
      const target = page.locator(cell(server, tag));
      assert.equal(await target.getAttribute('data-state'), state);
      assert.equal(await target.locator('.cellPriority').textContent(), priority);
    }
    await scrollToRow(page, 'oracle-ORCL');
    assert.equal(await page.locator(`.treeRow[data-tag="oracle-ORCL"] .resourceCell`).count(), 2);
    await expectText(page, '#rollupStatus', 'Status: Not Active');

    // Collapsing a parent hides its descendants; the settings panel expands everything again.
    await page.locator(`${row('app-web')} .rowToggle`).click();
    await page.locator(row('fs-web')).waitFor({ state: 'detached' });
    await page.locator('#pageSettingsButton').click();
    await page.locator('#expandTreeButton').click();
    await page.locator(row('datarep-web')).waitFor();
    await page.locator('#sort-Descending').click();
    await page.locator('#displayName-ID').click();
    await page.keyboard.press('Escape');
    const labels = await page.locator('.treeRow[data-depth="0"] .rowLabel').allTextContents();
    assert.deepEqual(labels, [...labels].sort().reverse());
  });
});

test('an operator may not change the configuration, and a dead server opens no menu', async (t) => {
  await story(t, env.browser, {}, async (page) => {
    await signIn(page, env.cluster.consoleUrl, 'operator', 'operator');
    await page.locator(cell('node1', 'app-web')).waitFor();
    assert.deepEqual(enabledOf(await menuEntries(page, header('node1'), 'serverContextMenu')),
      ['ViewLogsMenuItem', 'ServerPropertiesMenuItem']);
    const entries = await menuEntries(page, cell('node1', 'app-web'), 'resourceContextMenu', 'GenAppUpdateActionScriptMenuItem');
    assert.deepEqual(Object.keys(entries), ['InServiceMenuItem', 'OutOfServiceMenuItem', 'ExtendMenuItem', 'UnextendMenuItem',
      'CreateDependencyMenuItem', 'DeleteDependencyMenuItem', 'DeleteResourceMenuItem', 'ResourcePropertiesMenuItem',
      'ResourceEditPropertiesMenuItem', 'GenAppUpdateActionScriptMenuItem']);
    assert.deepEqual(enabledOf(entries), ['OutOfServiceMenuItem', 'ResourcePropertiesMenuItem']);
    // In service on node1 and standing by elsewhere: the row offers both directions.
    assert.deepEqual(enabledOf(await menuEntries(page, row('app-web'), 'globalResourceContextMenu')),
      ['InServiceMenuItem', 'OutOfServiceMenuItem', 'ResourcePropertiesMenuItem']);

    await env.cluster.control('POST', '/nodes/node3/stop');
    await page.locator('#refreshButton').click();
    await page.locator(`${header('node3')}[data-status="Dead"]`).waitFor({ timeout: 30000 });
    await page.locator(header('node3')).click({ button: 'right' });
    await page.locator(header('node2')).hover();
    assert.equal(await page.locator('#serverContextMenu').isVisible(), false);
  });
});

test('a guest may only look', async (t) => {
  await story(t, env.browser, {}, async (page) => {
    await signIn(page, env.cluster.consoleUrl, 'guest', 'guest');
    // A cell is drawn as soon as any server names its resource; its menu knows the resource once
    // the cell's own server has answered.
    await page.locator(`${cell('node2', 'app-web')}:not([data-state="UNKNOWN"]):not([data-state=""])`).waitFor();
    assert.deepEqual(enabledOf(await menuEntries(page, cell('node2', 'app-web'), 'resourceContextMenu')), ['ResourcePropertiesMenuItem']);
    assert.deepEqual(enabledOf(await menuEntries(page, row('app-web'), 'globalResourceContextMenu')), ['ResourcePropertiesMenuItem']);
    // Properties from a row leads to the first server that holds the hierarchy.
    await page.locator(row('pgsql-main')).click({ button: 'right' });
    await page.locator('#ResourcePropertiesMenuItem').click();
    await page.waitForURL(/#\/resource\/properties\/node1\/pgsql-main$/);
  });
});

test('dragging a server header reorders the columns, and the order survives a reload', async (t) => {
  await story(t, env.browser, {}, async (page) => {
    await signIn(page, env.cluster.consoleUrl, 'admin', 'admin', { keep: true });
    await page.locator(cell('node1', 'app-web')).waitFor();
    await page.locator(header('node3')).dragTo(page.locator(header('node1')));
    await page.waitForFunction(() => document.querySelector('.serverHeader')?.getAttribute('data-server') === 'node3');
    assert.deepEqual(await headerOrder(page), ['node3', 'node1', 'node2']);
    assert.equal((await storage(page)).systemOrder, '["node3","node1","node2"]');
    // Cells follow their columns.
    const firstCells = await page.locator('.treeRow[data-tag="app-web"] .resourceCell').evaluateAll((c) => c.map((x) => x.dataset.server));
    assert.deepEqual(firstCells, ['node3', 'node1', 'node2']);
    await page.reload();
    await page.locator(cell('node1', 'app-web')).waitFor();
    assert.deepEqual(await headerOrder(page), ['node3', 'node1', 'node2']);
  });
});

test('with auto-refresh on, an open dialog holds the refresh back until it closes', async (t) => {
  await story(t, env.browser, {}, async (page) => {
    await signIn(page, env.cluster.consoleUrl, 'admin', 'admin');
    await page.locator(cell('node1', 'app-web')).waitFor();
    await page.locator('#autoRefreshSwitch').check();
    const statusCalls = async () => (await env.cluster.control('GET', '/requests?node=node1&method=GET'))
      .filter((r) => r.target.includes('/qdb/status')).length;
    // The first automatic refresh comes one interval (15 s) later.
    await env.cluster.control('DELETE', '/requests');
    await waitUntil(async () => (await statusCalls()) > 0, 30000);

    await page.locator(cell('node2', 'app-web')).click({ button: 'right' });
    await page.locator('#InServiceMenuItem').click();
    await page.locator('[role="dialog"]').first().waitFor();
    await env.cluster.control('DELETE', '/requests');
    await page.waitForTimeout(20000);
    assert.equal(await statusCalls(), 0);

    await page.locator('[role="dialog"] button', { hasText: 'Cancel' }).click();
    await page.locator('[role="dialog"]').first().waitFor({ state: 'detached' });
    await waitUntil(async () => (await statusCalls()) > 0, 30000);
  });
});

test('Out of Service from a row offers exactly the servers where the hierarchy is in service', async (t) => {
  await story(t, env.browser, {}, async (page) => {
    await signIn(page, env.cluster.consoleUrl, 'admin', 'admin');
    await page.locator(cell('node1', 'app-web')).waitFor();
    await page.locator(row('pgsql-main')).click({ button: 'right' });
    await page.locator('#OutOfServiceMenuItem').click();
    const dialog = page.locator('[role="dialog"]').first();
    await dialog.waitFor();
    // Only node2 has it in service, so the dialog goes straight to confirming node2.
    await expectText(page, '[role="dialog"]', 'The following resources will be taken out of service');
    const text = await dialog.textContent();
    assert.match(text, /node2/);
    assert.doesNotMatch(text, /node1|node3/);
    assert.equal(await dialog.locator('button', { hasText: 'Back' }).isDisabled(), true);
    await dialog.locator('button', { hasText: 'Cancel' }).click();
    await dialog.waitFor({ state: 'detached' });
  });
});

async function waitUntil(check, timeout) {
  const end = Date.now() + timeout;
  while (Date.now() < end) {
    if (await check()) return;
    await new Promise((resolve) => setTimeout(resolve, 500));
  }
  throw new Error(`condition not met within ${timeout} ms`);
}

test('after scrolling the grid, a row collapses and expands again with its rows still drawn', async (t) => {
  await story(t, env.browser, {}, async (page) => {
    const errors = [];
    page.on('pageerror', (error) => errors.push(String(error)));
    await signIn(page, env.cluster.consoleUrl, 'admin', 'admin');
    await page.locator(row('app-web')).waitFor();
    await page.locator('#resourceTree').evaluate((grid) => { grid.scrollTop = 40; });
    await page.waitForTimeout(300);

    const toggle = page.locator(`${row('app-web')} .rowToggle`);
    await toggle.click();
    await page.locator(`${row('app-web')} .rowToggle[aria-expanded="false"]`).waitFor();
    await page.locator(row('fs-web')).waitFor({ state: 'detached' });
    await page.locator(row('pgsql-main')).waitFor();
    await toggle.click();
    await page.locator(`${row('app-web')} .rowToggle[aria-expanded="true"]`).waitFor();
    await page.locator(row('fs-web')).waitFor();
    await page.locator(row('pgsql-main')).waitFor();
    assert.deepEqual(errors, []);
    assert.notEqual(await page.evaluate(() => document.activeElement?.tagName), 'BODY');
  });
});

test('on a touch screen, a tap opens the context menu at the finger and a tap elsewhere closes it', async (t) => {
  await story(t, env.browser, { hasTouch: true }, async (page) => {
    await signIn(page, env.cluster.consoleUrl, 'admin', 'admin');
    const target = page.locator(cell('node2', 'app-web'));
    await target.waitFor();
    const box = await target.boundingBox();
    const at = { x: Math.round(box.x + 30), y: Math.round(box.y + 20) };
    await page.touchscreen.tap(at.x, at.y);
    const menu = page.locator('#resourceContextMenu .MuiPaper-root');
    await menu.waitFor();
    const opened = await menu.boundingBox();
    assert.ok(Math.abs(opened.x - (at.x - 2)) <= 2 && Math.abs(opened.y - (at.y - 4)) <= 2, `menu at ${opened.x},${opened.y}, tap at ${at.x},${at.y}`);
    assert.equal(await page.locator('#resourceContextMenu [role="menuitem"]').first().isVisible(), true);

    await page.touchscreen.tap(5, 5);
    await menu.waitFor({ state: 'hidden' });
    await page.locator(header('node1')).tap();
    await page.locator('#serverContextMenu [role="menuitem"]').first().waitFor();
  });
});
