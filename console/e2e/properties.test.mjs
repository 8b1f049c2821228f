// A resource looked at closely: its properties page, priority reordering and property editing.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { expectText, signIn, story, useCluster } from './harness.mjs';

const env = useCluster();

const cell = (server, tag) => `.resourceCell[data-server="${server}"][data-tag="${tag}"]`;

/** The equivalency rows of the page as [server, priority, tag], in the order shown. */
async function equivalencies(page) {
  return page.locator('#equivalenciesCard .equivalencyRow').evaluateAll((rows) =>
    rows.map((row) => [row.dataset.server, Number(row.dataset.priority), row.dataset.tag]));
}

/** Waits until the page shows that resource on that server. */
async function showing(page, server, tag) {
  await page.locator(`#resourceProperties[data-server="${server}"][data-tag="${tag}"]`).waitFor({ timeout: 30000 });
}

async function pick(page, select, option) {
  await page.locator(select).click();
  await page.getByRole('option', { name: option, exact: true }).click();
}

async function openPropertiesFromCell(page, server, tag) {
  await page.locator(cell(server, tag)).click({ button: 'right', timeout: 30000 });
  await page.locator('#ResourcePropertiesMenuItem').click();
  await showing(page, server, tag);
}

test('from a resource cell, the properties page shows state, equivalencies, relations and kit data', async (t) => {
  await story(t, env.browser, {}, async (page) => {
    await signIn(page, env.cluster.consoleUrl, 'admin', 'admin');
    await openPropertiesFromCell(page, 'node1', 'fs-web');
    assert.match(page.url(), /#\/resource\/properties\/node1\/fs-web$/);
    await expectText(page, '#resourceStatus', 'Active');
    await expectText(page, '#resourceAppType', 'gen');
    await expectText(page, '#resourceResType', 'filesys');
    await expectText(page, '#resourceSwitchback', 'Off (Intelligent)');
    assert.deepEqual(await equivalencies(page), [['node1', 1, 'fs-web'], ['node2', 10, 'fs-web'], ['node3', 20, 'fs-web']]);
    assert.deepEqual(await page.locator('#rootResources .relationTag').allInnerTexts(), ['app-web']);
    assert.deepEqual(await page.locator('#parentResources .relationTag').allInnerTexts(), ['app-web']);
    assert.deepEqual(await page.locator('#childResources .relationTag').allInnerTexts(), ['datarep-web']);
    assert.equal(await page.locator('#reorderPrioritiesMark').count(), 1, 'an administrator may reorder');

    // Another server of the hierarchy shows the same member there, with its own state.
    await pick(page, '#localServerSelect', 'node2');
    await showing(page, 'node2', 'fs-web');
    await expectText(page, '#resourceStatus', 'Passive');
  });
});

test('a tag holding "/" opens from its route, and another server shows its equivalent tag', async (t) => {
  await story(t, env.browser, {}, async (page) => {
    await signIn(page, env.cluster.consoleUrl, 'admin', 'admin');
    await page.goto(`${env.cluster.consoleUrl}#/resource/properties/node2/${encodeURIComponent('nfs-/export/home')}`);
    await showing(page, 'node2', 'nfs-/export/home');
    await expectText(page, '#resourceSelect', 'nfs-/export/home');
    assert.deepEqual(await page.locator('#childResources .relationTag').allInnerTexts(), ['fs-export-home', 'ip-10.1.2.52']);

    await page.goto(`${env.cluster.consoleUrl}#/resource/properties/node3/apache-www`);
    await showing(page, 'node3', 'apache-www');
    await pick(page, '#localServerSelect', 'node1');
    await showing(page, 'node1', 'apache-www-dr');
    await expectText(page, '#resourceSelect', 'apache-www-dr');
  });
});

test('reordering the priorities of a two-server hierarchy changes them on every node', async (t) => {
  await story(t, env.browser, {}, async (page) => {
    await signIn(page, env.cluster.consoleUrl, 'admin', 'admin');
    await openPropertiesFromCell(page, 'node1', 'oracle-ORCL');
    assert.deepEqual(await equivalencies(page), [['node1', 1, 'oracle-ORCL'], ['node2', 10, 'oracle-ORCL']]);
    await page.locator('#reorderPrioritiesMark').click();
    await page.locator('#ReorderPriority_1_DialogEDITContent').waitFor();
    await page.locator('#reorderPriority-node2').fill('5');
    await page.locator('#reorderPriority-node1').fill('5');
    await expectText(page, '#reorderPriorityError-node1', 'This priority is used by another server.');
    assert.equal(await page.locator('#ReorderPriority_ExecuteButton').isDisabled(), true);
    await page.locator('#reorderPriority-node1').fill('30');
    await page.locator('#ReorderPriority_ExecuteButton').click();
    await page.locator('#reorderResultSuccess').waitFor({ timeout: 30000 });
    await expectText(page, '#ContentEventMessage', 'oracle-ORCL');
    await page.locator('#ReorderPriority_CloseButton').click();
    await page.locator('#ReorderPriority_DialogTitle').waitFor({ state: 'detached' });

    const expected = [['node2', 5, 'oracle-ORCL'], ['node1', 30, 'oracle-ORCL']];
    await page.waitForFunction(() => document.querySelector('#equivalenciesCard .equivalencyRow')?.getAttribute('data-server') === 'node2');
    assert.deepEqual(await equivalencies(page), expected);
    // The whole hierarchy, as every node reports it.
    await pick(page, '#localServerSelect', 'node2');
    await showing(page, 'node2', 'oracle-ORCL');
    assert.deepEqual(await equivalencies(page), expected);
    await pick(page, '#resourceSelect', 'fs-oradata');
    await showing(page, 'node2', 'fs-oradata');
    assert.deepEqual(await equivalencies(page), [['node2', 5, 'fs-oradata'], ['node1', 30, 'fs-oradata']]);
  });
});

test('Edit Properties from a cell changes the switchback type and the page shows it', async (t) => {
  await story(t, env.browser, {}, async (page) => {
    await signIn(page, env.cluster.consoleUrl, 'admin', 'admin');
    await page.locator(cell('node2', 'pgsql-main')).click({ button: 'right', timeout: 30000 });
    await page.locator('#ResourceEditPropertiesMenuItem').click();
    await page.locator('#ResourceEditPropertiesDialog #EditProperties_2_DialogEDITContent').waitFor();
    await expectText(page, '#EditProperties_SelectedResource', 'pgsql-main');
    await page.locator('#switchbackSelector').getByRole('button', { name: 'AUTOMATIC' }).click();
    await page.locator('#EditProperties_ExecuteButton').click();
    await page.locator('#editPropertiesResultSuccess').waitFor({ timeout: 30000 });
    await expectText(page, '#editPropertiesResultMessages', 'switchback');
    const row = page.locator('.propertyValueRow[data-property="switchback"]');
    await expectText(page, '.propertyValueRow[data-property="switchback"] .propertyLabel', 'Switchback Type');
    assert.equal(await row.locator('.propertyValue').innerText(), '"AUTOMATIC"');
    await page.locator('#EditProperties_CloseButton').click();
    await page.locator('#ResourceEditPropertiesDialog').waitFor({ state: 'detached' });

    await openPropertiesFromCell(page, 'node1', 'pgsql-main');
    await expectText(page, '#resourceSwitchback', 'On (Automatic)');
  });
});

test('a refused property update shows the node\'s message and changes nothing', async (t) => {
  await story(t, env.browser, {}, async (page) => {
    await signIn(page, env.cluster.consoleUrl, 'admin', 'admin');
    await openPropertiesFromCell(page, 'node1', 'mysql-shop');
    await page.locator('#operationMenuButton').click();
    await page.locator('#PropertiesEditMenuItem').click();
    await page.locator('#EditProperties_2_DialogEDITContent').waitFor();
    await page.locator('#switchbackSelector').getByRole('button', { name: 'AUTOMATIC' }).click();
    await env.cluster.control('POST', '/nodes/node1/stop');
    await page.locator('#EditProperties_ExecuteButton').click();
    await page.locator('#editPropertiesResultFailed').waitFor({ timeout: 30000 });
    await expectText(page, '#errorNotification', 'Quorvane not running on node1');
    await env.cluster.control('POST', '/nodes/node1/start');
    await page.locator('#EditProperties_CloseButton').click();
    await page.locator('#refreshButton').click();
    await expectText(page, '#resourceSwitchback', 'Off (Intelligent)');
  });
});

test('a guest sees every card but may change nothing', async (t) => {
  await story(t, env.browser, {}, async (page) => {
    await signIn(page, env.cluster.consoleUrl, 'guest', 'guest');
    await openPropertiesFromCell(page, 'node1', 'app-web');
    await page.locator('#relationsCard').waitFor();
    assert.equal(await page.locator('#reorderPrioritiesMark').count(), 0);
    await page.locator('#operationMenuButton').click();
    assert.equal(await page.locator('#PropertiesEditMenuItem').getAttribute('aria-disabled'), 'true');
    assert.equal(await page.locator('#PropertiesReorderMenuItem').getAttribute('aria-disabled'), 'true');
  });
});
