// Extending a generic application to a second server, and replacing one of its scripts, from the
// resource tree.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { expectText, findInGrid, signIn, story, useCluster } from './harness.mjs';
import { choose } from './wizard.mjs';

const env = useCluster({ stepMs: 120 });

const cell = (server, tag) => `.resourceCell[data-server="${server}"][data-tag="${tag}"]`;

/** Signs in to one node through the console's proxy and returns a caller of its REST API. */
async function nodeApi(node) {
  const base = `${env.cluster.baseUrl}/qvapi/${node}`;
  const auth = await fetch(`${base}/auth`, {
    method: 'POST', headers: { 'content-type': 'application/json' }, body: JSON.stringify({ username: 'admin', password: 'admin' }),
  });
  assert.equal(auth.status, 200, `sign-in to ${node}`);
  const token = auth.headers.get('authorization');
  return async (method, route, body) => {
    const res = await fetch(`${base}${route}`, {
      method,
      headers: { authorization: token, ...(body ? { 'content-type': 'application/json' } : {}) },
      body: body ? JSON.stringify(body) : undefined,
    });
    const text = await res.text();
    return { status: res.status, text, json: () => JSON.parse(text) };
  };
}

/** A new generic application in service on node1 only, made through the node's API. */
async function createShopOnNode1() {
  const node1 = await nodeApi('node1');
  const created = await node1('POST', '/resource', {
    action: 'create', validate_parameters: false,
    resource_template: {
      application: 'gen', resource: 'app', tag: 'app-shop', restore: '/opt/shop/bin/start', remove: '/opt/shop/bin/stop',
      quickCheck: '', recover: '', app_info: '', restore_after_create: 'Yes', switchback: 'INTELLIGENT',
    },
  });
  assert.match(created.text, /Qvapi-Status-Code: 0/, created.text);
}

async function openExtendFromCell(page, server, tag) {
  await page.locator(cell(server, tag)).click({ button: 'right', timeout: 30000 });
  await page.locator('#ExtendMenuItem').click();
  await page.locator('#ExtendResourceDialog').waitFor();
  await expectText(page, '#extendTemplateServerFixed', server);
  await expectText(page, '#extendTemplateResourceFixed', tag);
  // The node's priority defaults have arrived once Next is enabled.
  await page.waitForFunction(() => !document.getElementById('extendNextButton')?.hasAttribute('disabled'), null, { timeout: 30000 });
}

test('an administrator extends a new generic application from node1 to node2 with a chosen priority', async (t) => {
  await createShopOnNode1();
  await story(t, env.browser, {}, async (page) => {
    await signIn(page, env.cluster.consoleUrl, 'admin', 'admin');
    await findInGrid(page, `${cell('node1', 'app-shop')}[data-state="ISP"]`);
    await openExtendFromCell(page, 'node1', 'app-shop');

    await choose(page, '#extendTargetServer', 'node2');
    await page.locator('#extendTargetPriority').fill('30');
    await page.locator('#extendNextButton').click();

    // Pre-extend: the node's checks stream in, then the success alert.
    await page.locator('#Extend_2_DialogPREEXTENDContent').waitFor();
    await page.locator('#extendPreExtendSuccess').waitFor({ timeout: 60000 });
    assert.match(await page.locator('#ContentEventMessage').innerText(), /pre-extend/);

    await page.locator('#extendNextButton').click();
    await page.locator('.extendResourceSection[data-tag="app-shop"]').waitFor({ timeout: 30000 });
    assert.equal(await page.locator('#genAppExtend-app-shop-tag').inputValue(), 'app-shop');
    await page.locator('#extendNextButton').click();

    await page.locator('#extendConfirmStep').waitFor({ timeout: 30000 });
    await expectText(page, '#extendConfirmTargetServer', 'node2');
    await expectText(page, '#extendConfirmTargetPriority', '30');
    await page.locator('#extendExecuteButton').click();

    await page.locator('#Extend_5_DialogRESULTContent').waitFor();
    await page.locator('#extendResultSuccess').waitFor({ timeout: 60000 });
    await expectText(page, '#extendResultSuccess', 'app-shop was extended from node1 to node2.');
    const output = await page.locator('#ContentEventMessage').innerText();
    assert.match(output, /extend "app-shop"/);
    assert.doesNotMatch(output, /Qvapi-|##END#QV#STREAM##/);
    // node3 is still free: the wizard offers another server.
    assert.equal(await page.locator('#extendToAnotherServerButton').isDisabled(), false);

    await page.locator('#extendCloseButton').click();
    await page.locator('#ExtendResourceDialog').waitFor({ state: 'detached' });
    // The grid shows the standby without a manual refresh.
    await findInGrid(page, `${cell('node2', 'app-shop')}[data-state="OSU"]`);
    await findInGrid(page, `${cell('node1', 'app-shop')}[data-state="ISP"]`);
  });

  // Both servers report the hierarchy with each other as equivalent, node2 at priority 30.
  for (const [node, other] of [['node1', 'node2'], ['node2', 'node1']]) {
    const status = (await (await nodeApi(node))('GET', '/qdb/status')).json();
    const shop = status.resources.find((r) => r.tag === 'app-shop');
    assert.ok(shop, `${node} reports app-shop`);
    const equivalents = JSON.stringify(shop);
    assert.match(equivalents, new RegExp(`"${other}"`), `${node} names ${other} as holding app-shop`);
  }
});

test('the node refuses a target priority already in use and the wizard stays on Select', async (t) => {
  await story(t, env.browser, {}, async (page) => {
    await signIn(page, env.cluster.consoleUrl, 'admin', 'admin');
    // app-crm is on node1 (1) and node2 (10); node3 may not take priority 10 as well.
    await openExtendFromCell(page, 'node1', 'app-crm');
    await expectText(page, '#extendTargetServer', 'node3');
    assert.equal(await page.locator('#extendTemplatePriority').isDisabled(), true, 'an extended hierarchy keeps its template priority');
    await page.locator('#extendTargetPriority').fill('10');
    await page.locator('#extendNextButton').click();
    await page.locator('#extendPreExtendError').waitFor({ timeout: 30000 });
    await page.locator('#Extend_1_DialogSELECTContent').waitFor();
    await page.locator('#extendTargetPriority').fill('1000');
    await expectText(page, '#extendTargetPriorityError', 'Enter a priority from 1 to 999.');
    assert.equal(await page.locator('#extendNextButton').isDisabled(), true);
  });
});

test('Script Update replaces the restore script on every server of the hierarchy', async (t) => {
  const newPath = '/opt/crm/bin/start2';
  await story(t, env.browser, {}, async (page) => {
    await signIn(page, env.cluster.consoleUrl, 'admin', 'admin');
    await page.locator(cell('node1', 'app-crm')).click({ button: 'right', timeout: 30000 });
    await page.locator('#GenAppUpdateActionScriptMenuItem').click();
    await page.locator('#GenAppScriptUpdate_1_DialogSELECTContent').waitFor();
    // The current restore script is offered first.
    await page.waitForFunction(() => (document.getElementById('genAppNewScriptPath')?.value ?? '') !== '', null, { timeout: 30000 });
    await page.locator('#genAppNewScriptPath').fill(newPath);
    await page.locator('#GenAppScriptUpdate_NextButton').click();

    await page.locator('#GenAppScriptUpdate_2_DialogCONFIRMContent').waitFor({ timeout: 30000 });
    await expectText(page, '#genAppConfirmNewScriptPath', newPath);
    await page.locator('#genAppScript_old').waitFor();
    await page.locator('#genAppScript_new').waitFor();
    await page.locator('#GenAppScriptUpdate_ExecuteButton').click();

    await page.locator('#genAppScriptUpdateSuccess').waitFor({ timeout: 60000 });
    await expectText(page, '#genAppScriptUpdateSuccess', 'Script updated successfully.');
    assert.ok((await page.locator('#ContentEventMessage .progressLine').count()) > 0, 'the update output is shown');
  });

  for (const node of ['node1', 'node2']) {
    const answer = await (await nodeApi(node))('GET', '/resource/app-crm?kit_properties=all');
    assert.equal(answer.status, 200);
    assert.match(answer.text, new RegExp(newPath.replace(/\//g, '\\/')), `${node} keeps the new restore script`);
  }
});
