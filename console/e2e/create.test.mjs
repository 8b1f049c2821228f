// Creating a resource hierarchy with the wizard: opening it from the menus, choosing server and
// kit, protecting a generic application while its output streams in, the node's refusals and
// failures, and what an operator may not do.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { expectText, findInGrid, signIn, story, useCluster } from './harness.mjs';

// A slower stream, so the output can be seen growing.
const env = useCluster({ stepMs: 200 });

const header = (server) => `.serverHeader[data-server="${server}"]`;

async function openFromOperationsMenu(page) {
  await page.locator('#operationMenuButton').click({ timeout: 30000 });
  await page.locator('#ResourceCreateMenuItem').click();
  await page.locator('#CreateResource_1_DialogSELECTContent').waitFor();
}

async function chooseKit(page, name) {
  await page.locator('#CreateResourceSelectRecoveryKit').click();
  await page.locator(`#CreateResourceSelectRecoveryKit_${name.replace(/\s+/g, '')}`).click();
}

const nextEnabled = (page) => page.waitForFunction(() => {
  const next = document.querySelector('#createNextButton');
  return next && !next.disabled;
}, null, { timeout: 30000 });

/** Operations menu, node1, the generic application, and its restore script committed with Tab. */
async function genericApplicationOnNode1(page, restore) {
  await openFromOperationsMenu(page);
  await expectText(page, '#CreateResourceSelectServer', 'node1');
  await chooseKit(page, 'Generic Application');
  await nextEnabled(page);
  await page.locator('#createNextButton').click();
  await page.locator('#genApp_restore').fill(restore);
  await page.locator('#genApp_restore').press('Tab');
}

/** From Required Settings to the Result of a create with the given tag. */
async function createWithTag(page, tag, appInfo) {
  // The node fills the remove script from the restore script's folder.
  await page.waitForFunction(() => document.querySelector('#genApp_remove')?.value !== '', null, { timeout: 30000 });
  await nextEnabled(page);
  await page.locator('#createNextButton').click();
  await page.locator('#genAppOptionsStep').waitFor({ timeout: 30000 });
  await page.locator('#genApp_tag').fill(tag);
  await page.locator('#genApp_app_info').fill(appInfo);
  await page.locator('#genApp_app_info').press('Tab');
  await nextEnabled(page);
  await page.locator('#createNextButton').click();
  await page.locator('#genAppConfirmStep').waitFor({ timeout: 30000 });
  await expectText(page, '#genAppConfirmTag', tag);
  await page.locator('#createExecuteButton').click();
  await page.locator('#CreateResource_5_DialogRESULTContent').waitFor();
}

test('an administrator opens Create from the operations menu: first server, its kits by name, Next once a kit is chosen', async (t) => {
  await story(t, env.browser, {}, async (page) => {
    await signIn(page, env.cluster.consoleUrl, 'admin', 'admin');
    await openFromOperationsMenu(page);
    await expectText(page, '#CreateResourceSelectServer', 'node1');
    assert.equal(await page.locator('#createNextButton').isDisabled(), true, 'Next waits for a kit');
    await page.locator('#CreateResourceSelectRecoveryKit').click();
    const names = await page.getByRole('option').allInnerTexts();
    assert.deepEqual(names, [...names].sort(), 'kits are sorted by name');
    assert.ok(names.includes('Generic Application'));
    await page.keyboard.press('Escape');
    await chooseKit(page, 'Generic Application');
    await page.waitForFunction(() => !document.querySelector('#createNextButton')?.disabled);
    // The stepper announces the follow-up Extend step.
    await page.locator('#CreateResource_StepEXTEND').waitFor();
  });
});

test('from a server header the wizard opens with that server chosen; leaving asks first', async (t) => {
  await story(t, env.browser, {}, async (page) => {
    await signIn(page, env.cluster.consoleUrl, 'admin', 'admin');
    await page.locator(header('node2')).click({ button: 'right', timeout: 30000 });
    await page.locator('#CreateResourceMenuItem').click();
    await page.locator('#CreateResource_1_DialogSELECTContent').waitFor();
    await expectText(page, '#CreateResourceSelectServer', 'node2');
    await page.locator('#createCancelButton').click();
    await page.locator('#CreateResourceCancelDialog').getByText('The resource hierarchy has not been created yet.').waitFor();
    await page.locator('#createBackToEditingButton').click();
    await expectText(page, '#CreateResourceSelectServer', 'node2');
    await page.locator('#createCancelButton').click();
    await page.locator('#createExitEditingButton').click();
    await page.locator('#CreateResourceDialog').waitFor({ state: 'hidden' });
  });
});

test('an administrator protects a generic application on node1, watches the output and extends it next', async (t) => {
  await story(t, env.browser, {}, async (page) => {
    await signIn(page, env.cluster.consoleUrl, 'admin', 'admin');
    await genericApplicationOnNode1(page, '/opt/shop/bin/start');
    await createWithTag(page, 'app-shop', 'shop=1');
    // While the node works: in progress, every button and the title's close button out of reach.
    await page.locator('#createResultInProgress').waitFor();
    assert.equal(await page.locator('#createCloseButton').isDisabled(), true, 'Close waits for the result');
    assert.equal(await page.locator('#CreateResource_DialogCloseButton').count(), 0, 'no title close while running');
    await page.waitForFunction(() => document.querySelectorAll('#ContentEventMessage .progressLine').length >= 2, null, { timeout: 30000 });
    await expectText(page, '#createResultSuccess', 'The resource hierarchy was created.', 60000);
    const output = await page.locator('#ContentEventMessage').innerText();
    assert.match(output, /create "app-shop"/);
    assert.doesNotMatch(output, /Qvapi-|##END#QV#STREAM##/);
    // The grid shows the new hierarchy without a manual refresh.
    await findInGrid(page, '.resourceCell[data-server="node1"][data-tag="app-shop"]');
    // Extend opens the extend wizard for the new hierarchy on node1.
    await page.locator('#createExtendButton').click();
    await page.locator('#CreateResourceDialog').waitFor({ state: 'hidden' });
    await page.locator('#ExtendResourceDialog').waitFor({ timeout: 30000 });
    await page.locator('#ExtendResourceDialog').getByText('app-shop').first().waitFor({ timeout: 30000 });
  });
});

test('a restore script the node refuses shows the node\'s message and the wizard stays on Required Settings', async (t) => {
  await story(t, env.browser, {}, async (page) => {
    await signIn(page, env.cluster.consoleUrl, 'admin', 'admin');
    await genericApplicationOnNode1(page, '/nonexistent/start');
    await page.waitForFunction(() => document.querySelector('#genApp_remove')?.value !== '', null, { timeout: 30000 });
    await nextEnabled(page);
    await page.locator('#createNextButton').click();
    await expectText(page, '#errorNotification', 'The restore script /nonexistent/start does not exist on node1.', 30000);
    assert.equal(await page.locator('#CreateResource_2_DialogREQUIREDContent').count(), 1, 'still on Required Settings');
    assert.equal(await page.locator('#genAppOptionsStep').count(), 0);
  });
});

test('a create that fails on the node ends as failure with its output, and Extend stays disabled', async (t) => {
  await story(t, env.browser, {}, async (page) => {
    await signIn(page, env.cluster.consoleUrl, 'admin', 'admin');
    await genericApplicationOnNode1(page, '/opt/fail/start');
    await createWithTag(page, 'app-fail', 'fail=1');
    await expectText(page, '#createResultError', 'Failed to create the resource hierarchy.', 60000);
    assert.ok((await page.locator('#ContentEventMessage .progressLine').count()) > 0, 'the output received is shown');
    assert.equal(await page.locator('#createExtendButton').isDisabled(), true);
    assert.equal(await page.locator('#createCloseButton').isDisabled(), false);
    await page.locator('#createCloseButton').click();
    await page.locator('#CreateResourceDialog').waitFor({ state: 'hidden' });
    assert.equal(await page.locator('.resourceCell[data-tag="app-fail"]').count(), 0, 'nothing was created');
  });
});

test('an operator cannot open Create', async (t) => {
  await story(t, env.browser, {}, async (page) => {
    await signIn(page, env.cluster.consoleUrl, 'operator', 'operator');
    await page.locator('#operationMenuButton').click({ timeout: 30000 });
    await page.locator('#ResourceCreateMenuItem').waitFor();
    assert.equal(await page.locator('#ResourceCreateMenuItem').getAttribute('aria-disabled'), 'true');
    await page.keyboard.press('Escape');
    await page.locator(header('node1')).click({ button: 'right' });
    await page.locator('#CreateResourceMenuItem').waitFor();
    assert.equal(await page.locator('#CreateResourceMenuItem').getAttribute('aria-disabled'), 'true');
    assert.equal(await page.locator('#CreateResourceDialog').count(), 0);
  });
});
