// The SAP HANA kit as an administrator sees it: the replication states in the grid and on the
// properties page, a takeover with handshake, and no takeover offered while not in sync (the node
// refuses one too: see the simulator's tests).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { expectText, signIn, story, useCluster } from './harness.mjs';

const env = useCluster();

const HANA = 'SAPHANA-HDB_HDB00';
const cell = (server, tag) => `.resourceCell[data-server="${server}"][data-tag="${tag}"]`;

/** Scrolls the windowed grid from the top until the row of the tag is drawn. */
async function showRow(page, tag) {
  const grid = page.locator('#resourceTree');
  await grid.waitFor({ timeout: 30000 });
  await grid.evaluate((element) => { element.scrollTop = 0; });
  for (let atEnd = false; ;) {
    await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
    if (await page.locator(`.firstCell[data-tag="${tag}"]`).count() > 0 || atEnd) return;
    atEnd = await grid.evaluate((element) => {
      element.scrollTop += element.clientHeight / 2;
      return element.scrollTop + element.clientHeight >= element.scrollHeight - 1;
    });
  }
}

async function openMenu(page, server, tag) {
  await page.locator(cell(server, tag)).click({ button: 'right', timeout: 30000 });
  await page.locator('#resourceContextMenu').waitFor();
}

async function menuEnabled(page, id) {
  return (await page.locator(`#${id}`).getAttribute('aria-disabled')) !== 'true';
}

test('a HANA hierarchy in sync shows its replication states in the grid and on the properties page', async (t) => {
  await story(t, env.browser, {}, async (page) => {
    await signIn(page, env.cluster.consoleUrl, 'admin', 'admin');
    await showRow(page, HANA);
    await expectText(page, cell('node1', HANA), 'Active');
    await expectText(page, cell('node2', HANA), 'Standby - In Sync');
    await expectText(page, cell('node3', HANA), 'Standby - Syncing');
    await page.locator(`${cell('node3', HANA)} #ResourceStatusIcon_Syncing`).waitFor();

    await openMenu(page, 'node2', HANA);
    await page.locator('#ResourcePropertiesMenuItem').click();
    await page.locator(`#resourceProperties[data-server="node2"][data-tag="${HANA}"]`).waitFor({ timeout: 30000 });
    await expectText(page, '#hanaKitState', 'Standby - In Sync');
    await expectText(page, '#hanaProperty_site_name', 'SITE_node2');
    assert.deepEqual(await page.locator('.hanaReplication').evaluateAll((boxes) => boxes.map((b) => b.dataset.server)), ['node1', 'node3']);
  });
});

test('takeover with handshake makes node2 the primary; node3, still syncing, may not take over', async (t) => {
  await story(t, env.browser, {}, async (page) => {
    await signIn(page, env.cluster.consoleUrl, 'admin', 'admin');
    await showRow(page, HANA);
    await expectText(page, cell('node3', HANA), 'Standby - Syncing');

    // Not in sync: the takeover is not offered on node3, forcing it in service is.
    await openMenu(page, 'node3', HANA);
    assert.equal(await menuEnabled(page, 'HanaTakeoverWithHandshakeMenuItem'), false);
    assert.equal(await menuEnabled(page, 'HanaForceOnlineMenuItem'), true);
    assert.equal(await menuEnabled(page, 'HanaStopAllDbsMenuItem'), false);
    await page.keyboard.press('Escape');

    await openMenu(page, 'node2', HANA);
    assert.equal(await menuEnabled(page, 'HanaStopAllDbsMenuItem'), false);
    await page.locator('#HanaTakeoverWithHandshakeMenuItem').click();
    await page.locator('#hanaActionAlert').waitFor();
    await expectText(page, '#hanaActionConfirm', 'node2');
    await page.locator('#HanaResourceAction_ExecuteButton').click();
    await page.locator('#hanaActionSuccess').waitFor({ timeout: 30000 });
    await expectText(page, '#ContentEventMessage', 'SecondaryActive');
    await page.locator('#HanaResourceAction_CloseButton').click();
    await showRow(page, HANA);

    await expectText(page, cell('node2', HANA), 'Active', 30000);
    await expectText(page, cell('node1', HANA), 'Standby - In Sync', 30000);
    await expectText(page, cell('node3', HANA), 'Standby - In Sync', 30000);
  });
});
