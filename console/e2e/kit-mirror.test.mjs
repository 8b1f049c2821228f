// The block mirror: its states in the grid and on the properties page, pause and resume from a
// target and from the source, force online refused while the mirror is in service elsewhere, and
// a speed limit edited and shown in the panel.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { expectText, signIn, story, useCluster } from './harness.mjs';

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
