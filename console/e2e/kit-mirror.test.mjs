// The block mirror: its states in the grid and on the properties page, pause and resume from a
// target and from the source, force online refused while the mirror is in service elsewhere, a
// speed limit edited and shown in the panel, and a new mirror with its file system created on
// node1 through the wizard and extended to node2.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { expectText, findInGrid, signIn, story, useCluster } from './harness.mjs';
import {
  choose, chooseServerAndKit, executeCreate, extendTo, finishExtend, next, openCreateWizard, openExtendFromResult,
} from './wizard.mjs';

const env = useCluster();

const cell = (server, tag) => `.resourceCell[data-server="${server}"][data-tag="${tag}"]`;
const icon = (server, tag, name) => `${cell(server, tag)} [id="ResourceStatusIcon_${name}"]`;

async function openPropertiesFromCell(page, server, tag) {
  await page.locator(cell(server, tag)).click({ button: 'right', timeout: 30000 });
  await page.locator('#ResourcePropertiesMenuItem').click();
  await page.locator(`#resourceProperties[data-server="${server}"][data-tag="${tag}"]`).waitFor({ timeout: 30000 });
}

async function runAndClose(page) {
  await page.locator('#MirrorAction_ExecuteButton').click();
  await page.locator('#mirrorActionSuccess').waitFor({ timeout: 30000 });
  await page.locator('#MirrorAction_CloseButton').click();
  await page.locator('#MirrorAction_DialogTitle').waitFor({ state: 'detached' });
}

test('pausing from a target and resuming from the source change the mirror states everywhere', async (t) => {
  await story(t, env.browser, {}, async (page) => {
    await signIn(page, env.cluster.consoleUrl, 'admin', 'admin');
    await page.locator(icon('node1', 'datarep-web', 'Source')).waitFor({ timeout: 30000 });
    await page.locator(icon('node2', 'datarep-web', 'InSync')).waitFor();
    await page.locator(icon('node3', 'datarep-web', 'Paused')).waitFor();

    // From the target node2: the request goes to the source with node2 as the target.
    await page.locator(cell('node2', 'datarep-web')).click({ button: 'right' });
    assert.equal(await page.locator('#ResumeMirrorMenuItem').getAttribute('aria-disabled'), 'true');
    await page.locator('#PauseMirrorMenuItem').click();
    await expectText(page, '#mirrorConfirmSource', 'node1');
    await expectText(page, '#mirrorConfirmTargets', 'node2');
    await page.locator('#mirrorPauseWarning').waitFor();
    await runAndClose(page);
    await page.locator(icon('node2', 'datarep-web', 'Paused')).waitFor({ timeout: 30000 });

    // From the source's properties page: both paused targets are chosen and resumed.
    await openPropertiesFromCell(page, 'node1', 'datarep-web');
    await page.locator('#mirrorStatusPanel').waitFor();
    await expectText(page, '#mirror-node2-status', 'Paused');
    assert.equal(await page.locator('#PauseMirrorButton').isDisabled(), true, 'every target is paused');
    await page.locator('#ResumeMirrorButton').click();
    await page.locator('#mirrorTarget-node3').waitFor({ timeout: 30000 });
    assert.equal(await page.locator('#MirrorAction_NextButton').isDisabled(), true, 'no target chosen yet');
    await page.locator('#mirrorTarget-node2').check();
    await page.locator('#mirrorTarget-node3').check();
    await page.locator('#MirrorAction_NextButton').click();
    await expectText(page, '#mirrorConfirmTargets', 'node2, node3');
    await runAndClose(page);
    await expectText(page, '#mirror-node2-status', 'Fully operational', 30000);
    await expectText(page, '#mirror-node3-status', 'Fully operational');
    assert.equal(await page.locator('#mirrorWarning').count(), 0, 'no error row once every mirror is in sync');
    assert.equal(await page.locator('#ResumeMirrorButton').isDisabled(), true);
  });
});

test('force online on a target warns, and the node refuses while the mirror is in service elsewhere', async (t) => {
  await story(t, env.browser, {}, async (page) => {
    await signIn(page, env.cluster.consoleUrl, 'admin', 'admin');
    await page.locator(cell('node1', 'datarep-web')).click({ button: 'right', timeout: 30000 });
    assert.equal(await page.locator('#ForceMirrorOnlineMenuItem').getAttribute('aria-disabled'), 'true', 'not on the source');
    await page.keyboard.press('Escape');
    await page.locator(cell('node2', 'datarep-web')).click({ button: 'right' });
    await page.locator('#ForceMirrorOnlineMenuItem').click();
    await page.locator('#mirrorForceWarning').waitFor();
    await expectText(page, '#mirrorConfirmServer', 'node2');
    await page.locator('#MirrorAction_ExecuteButton').click();
    await page.locator('#mirrorActionFailed').waitFor({ timeout: 30000 });
    await expectText(page, '[role="dialog"]', 'in service on node1');
  });
});

test('an operator sees the mirror actions disabled; an administrator edits a speed limit', async (t) => {
  await story(t, env.browser, {}, async (page) => {
    await signIn(page, env.cluster.consoleUrl, 'operator', 'operator');
    await openPropertiesFromCell(page, 'node1', 'datarep-web');
    await page.locator('#mirrorStatusPanel').waitFor();
    for (const id of ['#ResumeMirrorButton', '#PauseMirrorButton', '#ForceMirrorOnlineButton']) {
      assert.equal(await page.locator(id).isDisabled(), true, id);
    }
  });
  await story(t, env.browser, {}, async (page) => {
    await signIn(page, env.cluster.consoleUrl, 'admin', 'admin');
    await openPropertiesFromCell(page, 'node1', 'datarep-web');
    await expectText(page, '#mirrorResyncSpeedMax', '200000 K/Sec');
    await page.locator('#operationMenuButton').click();
    await page.locator('#PropertiesEditMenuItem').click();
    await page.locator('#EditProperties_2_DialogEDITContent').waitFor();
    await page.locator('#mirrorEditResyncSpeedMax').fill('500');
    await expectText(page, '#mirrorEditResyncSpeedMaxError', 'The maximum must be greater than the minimum.');
    assert.equal(await page.locator('#EditProperties_ExecuteButton').isDisabled(), true);
    await page.locator('#mirrorEditResyncSpeedMax').fill('30x0000');
    await page.locator('#EditProperties_ExecuteButton').click();
    await page.locator('#editPropertiesResultSuccess').waitFor({ timeout: 30000 });
    await expectText(page, '.propertyValueRow[data-property="resync_speed_max"] .propertyLabel', 'Maximum Resync Speed Limit');
    await page.locator('#EditProperties_CloseButton').click();
    await expectText(page, '#mirrorResyncSpeedMax', '300000 K/Sec', 30000);
  });
});

const inputValue = (page, id, value) =>
  page.waitForFunction(([element, wanted]) => document.getElementById(element)?.value === wanted, [id, value], { timeout: 30000 });

test('an administrator creates a mirrored file system on node1 and extends it to node2', async (t) => {
  await story(t, env.browser, {}, async (page) => {
    await signIn(page, env.cluster.consoleUrl, 'admin', 'admin');
    await openCreateWizard(page);
    await expectText(page, '#CreateResourceSelectServer', 'node1');
    await chooseServerAndKit(page, { kit: 'Mirrocast' });

    // Required settings: an existing file system asks only its mount point; a new one asks disk,
    // mount point and file-system type (preset by the node).
    await page.locator('#netraidRequiredStep').waitFor({ timeout: 30000 });
    await choose(page, '#netraid_hierarchy_type', 'Replicate Existing File System');
    await page.locator('#netraid_mount_point').waitFor();
    assert.equal(await page.locator('#netraid_device').count(), 0);
    await choose(page, '#netraid_hierarchy_type', 'Replicate New File System');
    await expectText(page, '#netraid_fs_type', 'xfs', 30000);
    assert.equal(await page.locator('#createNextButton').isDisabled(), true, 'no disk or mount point yet');
    await choose(page, '#netraid_device', '/dev/sdb (20.0 GB)');
    await page.locator('#netraid_mount_point').fill('/mnt/ledger');
    await next(page, 'createNextButton', '#netraidOptionsStep');

    // Additional settings: the tags follow the mount point, the bitmap follows a renamed tag.
    await inputValue(page, 'netraid_tag', 'datarep-ledger');
    assert.equal(await page.locator('#netraid_fs_tag').inputValue(), 'fs-ledger');
    await inputValue(page, 'netraid_bitmap', '/opt/quorvane/bitmap_datarep-ledger');
    await page.locator('#netraid_tag').fill('datarep-books');
    assert.equal(await page.locator('#createNextButton').isDisabled(), true, 'the tag is not committed yet');
    assert.equal(await page.locator('#netraid_bitmap').isDisabled(), true);
    await page.locator('#netraid_tag').press('Enter');
    await inputValue(page, 'netraid_bitmap', '/opt/quorvane/bitmap_datarep-books');
    await page.locator('#netraid_async').getByRole('button', { name: 'Asynchronous' }).click();
    await next(page, 'createNextButton', '#netraidConfirmStep');

    await expectText(page, '#netraidConfirm_device', '/dev/sdb (20.0 GB)');
    await expectText(page, '#netraidConfirm_fs_type', 'xfs');
    await expectText(page, '#netraidConfirm_fs_tag', 'fs-ledger');
    await expectText(page, '#netraidConfirm_async', 'asynchronous');
    await executeCreate(page);
    // Created on the device itself, not on the choice text.
    assert.match(await page.locator('#ContentEventMessage').innerText(), /creating the mirror datarep-books on \/dev\/sdb\n/);

    // Extend: the file system and the mirror under it go to node2 together.
    await openExtendFromResult(page);
    const form = '.netraidExtendForm[data-tag="datarep-books"]';
    await extendTo(page, 'node2', form);
    // One server holds the mirror: its path and type stand in the form, without a panel.
    assert.equal(await page.locator(`${form} .netraidReplicationPanel`).count(), 0);
    await expectText(page, '#netraidExtend-datarep-books-node1-path', '10.1.2.11/10.1.2.12', 30000);
    assert.equal(await page.locator('#netraidExtend-datarep-books-tag').inputValue(), 'datarep-books');
    assert.equal(await page.locator('#netraidExtend-datarep-books-bitmap').inputValue(), '/opt/quorvane/bitmap_datarep-books');

    // A disk the node refuses: the refusal lands on the disk field.
    await choose(page, '#netraidExtend-datarep-books-device', '/dev/sdd (100.0 GB)');
    await page.locator('#extendNextButton').click();
    await expectText(page, form, 'is smaller than the file system it would replicate', 30000);
    assert.equal(await page.locator('#extendNextButton').isDisabled(), true);
    await choose(page, '#netraidExtend-datarep-books-device', '/dev/sdc (50.0 GB)');
    await finishExtend(page, {
      confirm: async () => {
        await expectText(page, '#netraidExtendConfirm-datarep-books-node1-title', 'replication info: node1 to node2');
        await expectText(page, '#netraidExtendConfirm-datarep-books-node1-type', 'Synchronous');
        await expectText(page, '#netraidExtendConfirm-datarep-books-device', '/dev/sdc (50.0 GB)');
      },
      result: async () => assert.match(await page.locator('#ContentEventMessage').innerText(), /replicating to \/dev\/sdc with bitmap/),
    });

    // The grid: source on node1, an in-sync target on node2; the panel shows the new mirror.
    await findInGrid(page, icon('node1', 'datarep-books', 'Source'));
    await findInGrid(page, icon('node2', 'datarep-books', 'InSync'));
    await openPropertiesFromCell(page, 'node1', 'datarep-books');
    await page.locator('#mirrorStatusPanel').waitFor({ timeout: 30000 });
    await expectText(page, '#resourceStatus', 'Mirror Source');
    await expectText(page, '#mirror-node2-status', 'Fully operational', 30000);
  });
});
