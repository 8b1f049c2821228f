// Creating a resource hierarchy with the wizard: opening it from the menus, choosing server and
// kit, and what an operator may not do.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { expectText, signIn, story, useCluster } from './harness.mjs';

const env = useCluster();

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
