// The SAP and SAP HANA kits as an administrator sees them: an SAP instance protected through the
// wizard and extended, its maintenance mode switched on and off, its migration to another server;
// the HANA replication states in the grid and on the properties page, a takeover with handshake,
// and no takeover offered while not in sync (the node refuses one too: see the simulator's tests).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { expectText, signIn, story, useCluster } from './harness.mjs';
import {
  choose, chooseServerAndKit, closeCreate, executeCreate, extendTo, finishExtend, next, openCreateWizard, requestBodies,
} from './wizard.mjs';

const env = useCluster();

const HANA = 'SAPHANA-HDB_HDB00';
const SAP = 'sap-PRD-ASCS10';
const NEW_SAP = 'SAP-PRD_ERS20';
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

const createNext = (page, stepContent) => next(page, 'createNextButton', stepContent);
const requestsTo = (method, node, target) => requestBodies(env.cluster, method, node, target);

async function openProperties(page, server, tag) {
  await showRow(page, tag);
  await openMenu(page, server, tag);
  await page.locator('#ResourcePropertiesMenuItem').click();
  await page.locator(`#resourceProperties[data-server="${server}"][data-tag="${tag}"]`).waitFor({ timeout: 30000 });
}

test('an SAP enqueue replication instance is protected through the wizard on node1 and extended to node2', async (t) => {
  await story(t, env.browser, {}, async (page) => {
    await signIn(page, env.cluster.consoleUrl, 'admin', 'admin');
    await openCreateWizard(page);
    await chooseServerAndKit(page, { server: 'node1', kit: 'SAP' });

    // The first system is preselected; its instances load with it.
    await expectText(page, '#sap_sid', 'PRD');
    await expectText(page, '#sap_instance', 'ASCS10');
    await expectText(page, '#sapRequiredNotice', 'Important');
    await choose(page, '#sap_instance', 'ERS20');
    await createNext(page, '#CreateResource_3_DialogOPTIONSContent');

    // Enqueue replication: no dependent SAP resources are asked. Nothing is chosen at first.
    await page.waitForFunction(() => document.querySelector('#sap_tag')?.value === 'SAP-PRD_ERS20', null, { timeout: 30000 });
    assert.equal(await page.locator('#sap_sap_resources').count(), 0);
    const asked = (await env.cluster.control('GET', '/requests?node=node1&method=GET')).map((entry) => entry.target);
    assert.ok(asked.some((target) => target.includes('/sap/create/parameter/ip_resources/choices')), 'the option lists were asked');
    assert.ok(!asked.some((target) => target.includes('/sap/create/parameter/sap_resources/choices')), 'no SAP resources asked');
    await expectText(page, '#sap_ip_resources', 'None');
    await page.locator('#sap_ip_resources').click();
    await page.getByRole('option', { name: 'ip-10.1.2.53', exact: true }).click();
    await page.keyboard.press('Escape');
    await page.locator('#sap_fs_resources').waitFor();
    await page.locator('#sap_automate_fs_creation').getByRole('button', { name: 'Yes' }).click();
    await page.locator('#sap_fs_resources').waitFor({ state: 'detached' });
    await page.locator('#sap_recovery_level').getByRole('button', { name: 'LOCAL' }).click();
    await createNext(page, '#CreateResource_4_DialogCONFIRMContent');

    // Every row is listed, the hidden ones too, with what the node will get.
    await expectText(page, '#sapConfirm_ip_resources', 'ip-10.1.2.53');
    await expectText(page, '#sapConfirm_automate_fs_creation', 'Yes');
    await expectText(page, '#sapConfirm_fs_resources', 'None');
    await expectText(page, '#sapConfirm_recovery_level', 'LOCAL');
    await expectText(page, '#sapConfirm_sap_resources', 'None');
    await executeCreate(page);
    await closeCreate(page);

    // Every list went to the node, the empty ones as empty lists.
    const [created] = (await requestsTo('POST', 'node1', '/resource')).filter((body) => body.action === 'create');
    assert.deepEqual(
      ['ip_resources', 'fs_resources', 'sap_resources'].map((name) => created.resource_template[name]),
      [['ip-10.1.2.53'], [], []],
    );
    assert.equal(created.resource_template.automate_fs_creation, 'Yes');

    await showRow(page, NEW_SAP);
    await page.locator(`${cell('node1', NEW_SAP)} #ResourceStatusIcon_Active`).waitFor({ timeout: 30000 });

    await openMenu(page, 'node1', NEW_SAP);
    await page.locator('#ExtendMenuItem').click();
    await extendTo(page, 'node2', `.extendResourceSection[data-tag="${NEW_SAP}"]`);
    await finishExtend(page);

    await showRow(page, NEW_SAP);
    await page.locator(`${cell('node2', NEW_SAP)} #ResourceStatusIcon_Standby`).waitFor({ timeout: 30000 });
    await openProperties(page, 'node2', NEW_SAP);
    await page.locator('#sapInstanceWarning').waitFor();
    await expectText(page, '#resourceProperties', 'Enqueue Replication Server 2');
  });
});

async function editMaintenanceMode(page, mode, localOnly, recoveryLevel) {
  await page.locator('#operationMenuButton').click();
  await page.locator('#PropertiesEditMenuItem').click();
  await page.locator('#EditProperties_2_DialogEDITContent').waitFor();
  assert.equal(await page.locator('#sapEdit_local_update_only button').first().isDisabled(), true, 'nothing changed yet');
  await page.locator('#sapEdit_set_maintenance_mode_state').getByRole('button', { name: mode }).click();
  if (recoveryLevel) await page.locator('#sapEdit_recovery_level').getByRole('button', { name: recoveryLevel }).click();
  if (localOnly) await page.locator('#sapEdit_local_update_only').getByRole('button', { name: 'Yes' }).click();
  await page.locator('#EditProperties_ExecuteButton').click();
  await page.locator('#editPropertiesResultSuccess').waitFor({ timeout: 30000 });
  await expectText(page, '#editPropertiesResultMessages', 'Maintenance mode');
  await page.locator('#EditProperties_CloseButton').click();
  await page.locator('#EditProperties_2_DialogEDITContent').waitFor({ state: 'detached' });
}

test('maintenance mode of an SAP instance goes on for the cluster, then off with local recovery for one server only', async (t) => {
  await story(t, env.browser, {}, async (page) => {
    await signIn(page, env.cluster.consoleUrl, 'admin', 'admin');
    await openProperties(page, 'node1', SAP);
    await expectText(page, '#sapMaintenanceMode', 'Disabled');
    await page.locator('.sapProcess[data-process="enq_server"]').waitFor();

    await editMaintenanceMode(page, 'Enable', false);
    await expectText(page, '#sapMaintenanceMode', 'Enabled');
    await editMaintenanceMode(page, 'Disable', true, 'LOCAL');
    await expectText(page, '#sapMaintenanceMode', 'Disabled');
    await expectText(page, '#sapProperty_recovery_level', 'LOCAL');

    // Switched off and recovering locally on node1 only: node2 keeps maintenance mode and full recovery.
    await page.locator('#localServerSelect').click();
    await page.getByRole('option', { name: 'node2', exact: true }).click();
    await page.locator(`#resourceProperties[data-server="node2"][data-tag="${SAP}"]`).waitFor({ timeout: 30000 });
    await expectText(page, '#sapMaintenanceMode', 'Enabled');
    await expectText(page, '#sapProperty_recovery_level', 'FULL');

    assert.deepEqual(await requestsTo('PATCH', 'node1', '/property/recovery_level'), [{ recovery_level: 'LOCAL', local_update_only: 'Yes' }]);
    const bodies = await requestsTo('POST', 'node1', '/action/set-maintenance-mode-state');
    assert.deepEqual(bodies, [{ action: 'Enable', cluster: 'Yes' }, { action: 'Disable', cluster: 'No' }]);
  });
});

test('migrating an SAP instance to node2 puts it in service there, with its processes', async (t) => {
  await story(t, env.browser, {}, async (page) => {
    await signIn(page, env.cluster.consoleUrl, 'admin', 'admin');
    await showRow(page, SAP);
    await page.locator(`${cell('node1', SAP)} #ResourceStatusIcon_Active`).waitFor({ timeout: 30000 });

    // Out of service on node2: nothing to migrate from there.
    await openMenu(page, 'node2', SAP);
    assert.equal(await menuEnabled(page, 'SapActionMigrateMenuItem'), false);
    await page.keyboard.press('Escape');

    await openMenu(page, 'node1', SAP);
    await page.locator('#SapActionMigrateMenuItem').click();
    await expectText(page, '#sapMigrateTarget', 'node2', 30000);
    await next(page, 'SapMigrate_NextButton');
    await expectText(page, '#sapMigrateConfirm', `Migrate ${SAP} from node1 to node2?`);
    await page.locator('#SapMigrate_ExecuteButton').click();
    await page.locator('#sapMigrateSuccess').waitFor({ timeout: 60000 });
    await expectText(page, '#ContentEventMessage', 'migrating the SAP instance');
    await page.locator('#SapMigrate_CloseButton').click();

    await showRow(page, SAP);
    await page.locator(`${cell('node2', SAP)} #ResourceStatusIcon_Active`).waitFor({ timeout: 30000 });
    await page.locator(`${cell('node1', SAP)} #ResourceStatusIcon_Standby`).waitFor({ timeout: 30000 });
    assert.deepEqual(await requestsTo('POST', 'node1', '/action/migrate'), [{ sys: 'node2' }]);

    await openProperties(page, 'node2', SAP);
    await page.locator('.sapProcess[data-process="enq_server"]').waitFor();
    assert.equal(await page.locator('#sapInstanceWarning').count(), 0);
  });
});
