// DRBD: an administrator creates a replicated file system on node1, extends a DRBD resource, reads
// the replication state in the grid and the panel, pauses and resumes replication, takes a
// resource down, forces one primary (and sees the node refuse a second), and edits a speed limit.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { expectText, signIn, story, useCluster } from './harness.mjs';
import {
  choose, chooseServerAndKit, closeCreate, executeCreate, extendTo, finishExtend, next, openCreateWizard,
} from './wizard.mjs';

const env = useCluster({ stepMs: 60 });

const cell = (server, tag) => `.resourceCell[data-server="${server}"][data-tag="${tag}"]`;
const settled = (page) => page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));

/** Scrolls the windowed grid from the top until the cell is drawn. */
async function scrollToCell(page, server, tag) {
  const grid = page.locator('#resourceTree');
  await grid.waitFor({ timeout: 30000 });
  await grid.evaluate((element) => { element.scrollTop = 0; });
  for (let atEnd = false; ;) {
    await settled(page);
    if (await page.locator(cell(server, tag)).count() > 0) {
      // At the top of the grid, so the cell's menu opens below it in full.
      await page.locator(cell(server, tag)).evaluate((element) => element.scrollIntoView({ block: 'start' }));
      await settled(page);
      return;
    }
    assert.ok(!atEnd, `no cell for ${tag} on ${server}`);
    atEnd = await grid.evaluate((element) => {
      element.scrollTop += element.clientHeight / 2;
      return element.scrollTop + element.clientHeight >= element.scrollHeight - 1;
    });
  }
}

async function cellText(page, server, tag, text) {
  await scrollToCell(page, server, tag);
  await expectText(page, `${cell(server, tag)} .cellText`, text, 30000);
}

async function openMenu(page, server, tag) {
  await scrollToCell(page, server, tag);
  await page.locator(cell(server, tag)).click({ button: 'right', timeout: 30000 });
}

/** Runs an action from a cell's menu through to its result; returns the result's text. */
async function runAction(page, server, tag, action, { select } = {}) {
  await openMenu(page, server, tag);
  await page.locator(`#Drbd${action}MenuItem`).click();
  await page.locator('#DrbdActionDialog').waitFor();
  if (select) {
    await select();
    await next(page, `Drbd${action}_NextButton`);
  }
  await page.locator('#drbdActionConfirm').waitFor();
  await page.locator(`#Drbd${action}_ExecuteButton`).click();
  await page.locator('#drbdActionSuccess, #drbdActionFailed').first().waitFor({ timeout: 60000 });
  const result = await page.locator('#drbdActionSuccess, #drbdActionFailed').first().innerText();
  await page.locator(`#Drbd${action}_CloseButton`).click();
  await page.locator('#DrbdActionDialog').waitFor({ state: 'detached' });
  return result;
}

test('an administrator creates a DRBD hierarchy on node1 through the wizard and extends it to node2', async (t) => {
  await story(t, env.browser, {}, async (page) => {
    await signIn(page, env.cluster.consoleUrl, 'admin', 'admin');
    await openCreateWizard(page);
    await expectText(page, '#CreateResourceSelectServer', 'node1');
    await chooseServerAndKit(page, { kit: 'DRBD' });

    // Required settings: the first disk is preselected; a relative mount point is refused here.
    await page.locator('#drbdRequiredStep').waitFor({ timeout: 30000 });
    await expectText(page, '#drbd_device', '/dev/sdc (20.0 GiB)', 30000);
    await page.locator('#drbd_mount_point').fill('srv/mail');
    await expectText(page, '#drbdRequiredStep', 'Enter an absolute path');
    assert.equal(await page.locator('#createNextButton').isDisabled(), true);
    await page.locator('#drbd_mount_point').fill('/srv/mail');
    await next(page, 'createNextButton', '#drbdOptionsStep');

    // Additional settings: the node's defaults follow the mount point.
    await page.waitForFunction(() => document.querySelector('#drbd_tag')?.value === 'drbd-mail', null, { timeout: 30000 });
    assert.equal(await page.locator('#drbd_fs_tag').inputValue(), 'fs-mail');
    await expectText(page, '#drbd_fs_type', 'xfs');
    await choose(page, '#drbd_fs_type', 'ext4');
    await next(page, 'createNextButton', '#drbdConfirmStep');

    await expectText(page, '#drbdConfirmFsType', 'ext4');
    await expectText(page, '#drbdCreateWarning', 'The source disk /dev/sdc (20.0 GiB) will be formatted');
    await executeCreate(page);
    assert.match(await page.locator('#ContentEventMessage').innerText(), /creating a ext4 file system/);
    await closeCreate(page);
    await cellText(page, 'node1', 'drbd-mail', 'Primary');
    await page.locator(`${cell('node1', 'fs-mail')}[data-state="ISP"]`).waitFor({ timeout: 30000 });
    // Alone on node1: no connection yet.
    await openMenu(page, 'node1', 'drbd-mail');
    await page.locator('#ResourcePropertiesMenuItem').click();
    await expectText(page, '#drbdNoConnections', 'No server replicates this resource.', 30000);

    // Extended to node2, it replicates there with the node's path and the default mode.
    await page.goBack();
    await openMenu(page, 'node1', 'drbd-mail');
    await page.locator('#ExtendMenuItem').click();
    await extendTo(page, 'node2', '.drbdExtendForm[data-tag="drbd-mail"]');
    await finishExtend(page, {
      confirm: async () => expectText(page, '#drbdExtendConfirm-drbd-mail-node1-mode', 'Synchronous'),
    });
    await cellText(page, 'node2', 'drbd-mail', 'Up To Date');
    await openMenu(page, 'node1', 'drbd-mail');
    await page.locator('#ResourcePropertiesMenuItem').click();
    await page.locator('#drbdPropertiesPanel').waitFor({ timeout: 30000 });
    await page.locator('.drbdConnection[data-target="node2"]').waitFor({ timeout: 30000 });
  });
});

test('extending a DRBD resource asks a replication path and mode from every server that holds it', async (t) => {
  await story(t, env.browser, {}, async (page) => {
    await signIn(page, env.cluster.consoleUrl, 'admin', 'admin');
    // drbd-reports: primary on node2, replicated to node3; extended to node1 it needs both paths.
    await openMenu(page, 'node2', 'drbd-reports');
    await page.locator('#ExtendMenuItem').click();
    const form = '.drbdExtendForm[data-tag="drbd-reports"]';
    await extendTo(page, 'node1', form);
    assert.equal(await page.locator('#drbdExtend-drbd-reports-tag').isDisabled(), true, 'the tag is the same on every server');
    assert.equal(await page.locator('#drbdExtend-drbd-reports-tag').inputValue(), 'drbd-reports');
    assert.deepEqual(await page.locator('.drbdReplicationPanel').evaluateAll((p) => p.map((x) => x.dataset.server)), ['node2', 'node3']);
    await expectText(page, '#drbdExtend-drbd-reports-node2-path', '10.1.2.12/10.1.2.11', 30000);
    await expectText(page, '#drbdExtend-drbd-reports-node3-path', '10.1.2.13/10.1.2.11', 30000);
    await page.locator('#drbdExtend-drbd-reports-node3-mode').getByRole('button', { name: 'Asynchronous' }).click();
    await finishExtend(page, {
      confirm: async () => {
        await expectText(page, '#drbdExtendConfirm-drbd-reports-node3-mode', 'Asynchronous');
        await expectText(page, '#drbdExtendConfirm-drbd-reports-node2-mode', 'Synchronous');
        await expectText(page, '#drbdExtendConfirm-drbd-reports-warning', 'The target disk /dev/sdc (20.0 GiB) will be formatted');
      },
    });
    await cellText(page, 'node1', 'drbd-reports', 'Up To Date');
  });
});

test('the grid and the panel show every server\'s replication state', async (t) => {
  await story(t, env.browser, {}, async (page) => {
    await signIn(page, env.cluster.consoleUrl, 'admin', 'admin');
    await cellText(page, 'node1', 'drbd-data', 'Primary');
    await cellText(page, 'node2', 'drbd-data', 'Up To Date');
    await cellText(page, 'node3', 'drbd-data', 'Paused');
    assert.equal(await page.locator(`${cell('node3', 'drbd-data')} #ResourceStatusIcon_Paused`).count(), 1, 'an icon with the text');
    await cellText(page, 'node3', 'drbd-spare', 'Consistent (down)');

    await openMenu(page, 'node1', 'drbd-data');
    await page.locator('#ResourcePropertiesMenuItem').click();
    await page.locator('#drbdPropertiesPanel').waitFor({ timeout: 30000 });
    await expectText(page, '#resourceStatus', 'Mirror Primary');
    assert.deepEqual(await page.locator('.drbdConnection').evaluateAll((b) => b.map((x) => x.dataset.target)), ['node2', 'node3']);
    assert.equal(await page.locator('#drbdConnection-node3-severity').getAttribute('data-severity'), 'warning');
    await expectText(page, '#drbdConnection-node3-mode', 'Asynchronous');
    await expectText(page, '#drbdProperty-resync_speed_max', '400 MB/s');
  });
});

test('pausing replication from the primary shows on every node; resuming one peer brings it back in sync', async (t) => {
  await story(t, env.browser, {}, async (page) => {
    await signIn(page, env.cluster.consoleUrl, 'admin', 'admin');
    const paused = await runAction(page, 'node1', 'drbd-data', 'PauseReplication', {
      select: async () => expectText(page, '#drbdTargetServer', 'node1', 30000),
    });
    assert.equal(paused, 'The replication of drbd-data was paused on node1.');
    await cellText(page, 'node2', 'drbd-data', 'Paused');
    await cellText(page, 'node3', 'drbd-data', 'Paused');

    // Every peer paused: the primary cannot pause again.
    await openMenu(page, 'node1', 'drbd-data');
    assert.equal(await page.locator('#DrbdPauseReplicationMenuItem').getAttribute('aria-disabled'), 'true');
    assert.equal(await page.locator('#DrbdTakeResourceDownMenuItem').getAttribute('aria-disabled'), 'true');
    await page.keyboard.press('Escape');

    await openMenu(page, 'node2', 'drbd-data');
    await page.locator('#DrbdResumeReplicationMenuItem').click();
    await expectText(page, '#drbdTargetServer', 'node2', 30000);
    await next(page, 'DrbdResumeReplication_NextButton');
    await expectText(page, '#drbdResumeWarning', 'Changes made on node2 while the replication was paused will be overwritten.');
    await page.locator('#DrbdResumeReplication_ExecuteButton').click();
    await expectText(page, '#drbdActionSuccess', 'The replication of drbd-data was resumed on node2.', 60000);
    assert.match(await page.locator('#ContentEventMessage').innerText(), /is now SyncTarget/);
    await page.locator('#DrbdResumeReplication_CloseButton').click();
    await cellText(page, 'node2', 'drbd-data', 'Up To Date');
    await cellText(page, 'node3', 'drbd-data', 'Paused');
  });
});

test('take down has two steps; force primary is offered only out of service and the node refuses a second primary', async (t) => {
  await story(t, env.browser, {}, async (page) => {
    await signIn(page, env.cluster.consoleUrl, 'admin', 'admin');
    await openMenu(page, 'node1', 'drbd-data');
    assert.equal(await page.locator('#DrbdForceResourcePrimaryMenuItem').getAttribute('aria-disabled'), 'true', 'in service already');
    await page.keyboard.press('Escape');

    await openMenu(page, 'node1', 'drbd-spare');
    await page.locator('#DrbdTakeResourceDownMenuItem').click();
    await page.locator('#DrbdActionDialog').waitFor();
    assert.equal(await page.locator('#DrbdActionDialog .MuiStep-root').count(), 2);
    assert.equal(await page.locator('#DrbdTakeResourceDown_BackButton').count(), 0);
    await page.locator('#DrbdTakeResourceDown_ExecuteButton').click();
    await expectText(page, '#drbdActionSuccess', 'drbd-spare was taken down on node1.', 60000);
    await page.locator('#DrbdTakeResourceDown_CloseButton').click();
    await cellText(page, 'node1', 'drbd-spare', 'Consistent (down)');

    // node2 is primary of drbd-reports: forcing node3 primary too is refused by the node.
    const refused = await runAction(page, 'node3', 'drbd-reports', 'ForceResourcePrimary', { select: async () => undefined });
    assert.equal(refused, 'drbd-reports could not be forced online on node3.');
    await cellText(page, 'node3', 'drbd-reports', 'Resyncing - Target');

    const forced = await runAction(page, 'node3', 'drbd-spare', 'ForceResourcePrimary', {
      select: async () => page.locator('#drbdRestoreLevelHierarchy').click(),
    });
    assert.equal(forced, 'drbd-spare is online as primary on node3.');
    await cellText(page, 'node3', 'drbd-spare', 'Primary');
  });
});

test('editing the maximum resynchronization speed shows in the result and the panel', async (t) => {
  await story(t, env.browser, {}, async (page) => {
    await signIn(page, env.cluster.consoleUrl, 'admin', 'admin');
    await openMenu(page, 'node1', 'drbd-data');
    await page.locator('#ResourceEditPropertiesMenuItem').click();
    await page.locator('#drbdEditForm').waitFor({ timeout: 30000 });
    await page.waitForFunction(() => document.querySelector('#drbdEdit_resync_speed_max')?.value === '400', null, { timeout: 30000 });
    assert.equal(await page.locator('#EditProperties_ExecuteButton').isDisabled(), true, 'nothing changed yet');
    await page.locator('#drbdEdit_resync_speed_max').fill('300');
    await page.locator('#EditProperties_ExecuteButton').click();
    await page.locator('#drbdEditResultSuccess').waitFor({ timeout: 30000 });
    await expectText(page, '.propertyValueRow[data-property="resync_speed_max"] .propertyValue', '300 MB/s');
    await page.locator('#EditProperties_CloseButton').click();
    await page.locator('#ResourceEditPropertiesDialog').waitFor({ state: 'detached' });

    await openMenu(page, 'node2', 'drbd-data');
    await page.locator('#ResourcePropertiesMenuItem').click();
    await expectText(page, '#drbdProperty-resync_speed_max', '300 MB/s', 30000);
  });
});
