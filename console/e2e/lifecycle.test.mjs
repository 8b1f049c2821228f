// Changing what was built from the resource tree: dependencies between hierarchies, unextending a
// hierarchy from one server, deleting one, and what a refusal of the node looks like.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { expectText, findInGrid, signIn, story, useCluster } from './harness.mjs';

// A slower stream, so the output can be seen growing.
const env = useCluster({ stepMs: 250 });

const cell = (server, tag) => `.resourceCell[data-server="${server}"][data-tag="${tag}"]`;
const row = (tag, depth) => `.treeRow[data-tag="${tag}"][data-depth="${depth}"]`;

/** A call to a node's REST API through the console server, signed in as the administrator. */
async function nodeCall(node, method, path, body) {
  const base = `${env.cluster.baseUrl}/qvapi/${node}`;
  const auth = await fetch(`${base}/auth`, {
    method: 'POST', headers: { 'content-type': 'application/json' }, body: JSON.stringify({ username: 'admin', password: 'admin' }),
  });
  assert.equal(auth.status, 200, `sign-in on ${node}`);
  const res = await fetch(`${base}${path}`, {
    method,
    headers: { authorization: auth.headers.get('authorization'), 'content-type': 'application/json' },
    body: body === undefined ? undefined : JSON.stringify(body),
  });
  const text = await res.text();
  return { status: res.status, text, json: () => JSON.parse(text) };
}

const childrenOn = async (node, tag) =>
  (await nodeCall(node, 'GET', `/resource/${encodeURIComponent(tag.replaceAll('/', ':'))}`)).json().dependencies.children;

/** Right-clicks a cell (or a row's first cell) and picks a menu entry. */
async function openFromMenu(page, target, menuItem) {
  await (await findInGrid(page, target)).click({ button: 'right', timeout: 30000 });
  await page.locator(`#${menuItem}`).click();
}

async function pickOption(page, select, option) {
  await page.locator(select).click();
  await page.getByRole('option', { name: option, exact: true }).click();
}

test('Create Dependency links two standalone resources on node1, and Delete Dependency undoes it', async (t) => {
  await story(t, env.browser, {}, async (page) => {
    await signIn(page, env.cluster.consoleUrl, 'admin', 'admin');
    await page.locator(row('ip-10.1.2.55', 0)).waitFor({ timeout: 30000 });
    await openFromMenu(page, cell('node1', 'app-cache'), 'CreateDependencyMenuItem');
    await page.locator('#CreateDependency_1_DialogSELECTContent').waitFor();
    await expectText(page, '#dependencyServerSelect', 'node1');
    await expectText(page, '#dependencyParentSelect', 'app-cache');
    assert.equal(await page.locator('#CreateDependency_ConfirmButton').isDisabled(), true, 'no child chosen yet');
    await pickOption(page, '#dependencyChildSelect', 'ip-10.1.2.55');
    await page.locator('#CreateDependency_ConfirmButton').click();
    await expectText(page, '#dependencyChild', 'ip-10.1.2.55');
    await page.locator('#CreateDependency_ExecuteButton').click();
    await expectText(page, '#dependencyResultSuccess', 'The dependency was created.', 30000);
    // The reload has finished before the result shows: the grid already nests the child.
    await page.locator(row('ip-10.1.2.55', 1)).waitFor({ timeout: 5000 });
    assert.equal(await page.locator(row('ip-10.1.2.55', 0)).count(), 0, 'no longer a hierarchy of its own');
    await page.locator('#CreateDependency_CloseButton').click();
    await page.locator('#CreateDependencyDialog').waitFor({ state: 'detached' });
    // node2 holds both: the link is there too.
    assert.deepEqual(await childrenOn('node2', 'app-cache'), ['ip-10.1.2.55']);

    // From the hierarchy row: the first server on which app-cache has a child is chosen.
    await openFromMenu(page, `.firstCell[data-tag="app-cache"]`, 'DeleteDependencyMenuItem');
    await page.locator('#DeleteDependency_1_DialogSELECTContent').waitFor();
    await expectText(page, '#dependencyServerSelect', 'node1');
    await pickOption(page, '#dependencyChildSelect', 'ip-10.1.2.55');
    await page.locator('#DeleteDependency_ConfirmButton').click();
    await page.locator('#ConfirmDeleteDependencyWarningAlert').waitFor();
    await page.locator('#DeleteDependency_ExecuteButton').click();
    await expectText(page, '#dependencyResultSuccess', 'The dependency was deleted.', 30000);
    await page.locator('#DeleteDependency_CloseButton').click();
    await page.locator(row('ip-10.1.2.55', 0)).waitFor({ timeout: 30000 });
    for (const node of ['node1', 'node2']) assert.deepEqual(await childrenOn(node, 'app-cache'), [], node);
  });
});

test('a refused dependency shows the node\'s message and changes nothing', async (t) => {
  await story(t, env.browser, {}, async (page) => {
    await signIn(page, env.cluster.consoleUrl, 'admin', 'admin');
    await openFromMenu(page, cell('node1', 'app-cache'), 'CreateDependencyMenuItem');
    await pickOption(page, '#dependencyChildSelect', 'ip-10.1.2.55');
    await page.locator('#CreateDependency_ConfirmButton').click();
    // Meanwhile someone takes the child out of service on node1: the node no longer accepts it.
    const removed = await nodeCall('node1', 'POST', '/resource/remove', { tags: ['ip-10.1.2.55'] });
    assert.match(removed.text, /Qvapi-Status-Code: 0/);
    await page.locator('#CreateDependency_ExecuteButton').click();
    await expectText(page, '#dependencyResultError', 'Failed to create the dependency.', 30000);
    await expectText(page, '#dependencyResultDetail', '"app-cache" is in service on node1 but "ip-10.1.2.55" is not');
    await page.locator('#CreateDependency_ReturnButton').click();
    await expectText(page, '#dependencyChildSelect', 'ip-10.1.2.55');
    await page.locator('#CreateDependency_CancelButton').click();
    for (const node of ['node1', 'node2']) assert.deepEqual(await childrenOn(node, 'app-cache'), [], node);
  });
});

test('Unextend removes a hierarchy from node2 only, with its output streamed', async (t) => {
  await story(t, env.browser, {}, async (page) => {
    await signIn(page, env.cluster.consoleUrl, 'admin', 'admin');
    await page.locator(`${cell('node2', 'app-cache')}[data-state="OSU"]`).waitFor({ timeout: 30000 });
    await openFromMenu(page, cell('node2', 'app-cache'), 'UnextendMenuItem');
    // One root: straight to Confirm.
    await page.locator('#Unextend_2_DialogCONFIRMContent').waitFor();
    await expectText(page, '#actionConfirmServer', 'node2');
    await expectText(page, '#actionConfirmResources', 'app-cache');
    assert.equal(await page.locator('#Unextend_BackButton').isDisabled(), true);
    await page.locator('#Unextend_ExecuteButton').click();
    await page.locator('#Unextend_3_DialogEXECUTEContent').waitFor();
    assert.equal(await page.locator('#Unextend_CloseButton').isDisabled(), true, 'Close is disabled while running');
    await page.locator('#Unextend_4_DialogRESULTContent').waitFor({ timeout: 60000 });
    await expectText(page, '#actionResultSuccess', 'app-cache was unextended from node2.');
    const output = await page.locator('#ContentEventMessage').innerText();
    assert.match(output, /node2: delete "app-cache"/);
    assert.doesNotMatch(output, /Qvapi-|##END#QV#STREAM##/);
    await page.locator('#Unextend_CloseButton').click();
    await page.locator('#Unextend_DialogTitle').waitFor({ state: 'detached' });
    await page.locator(cell('node2', 'app-cache')).waitFor({ state: 'detached', timeout: 30000 });
    await page.locator(`${cell('node1', 'app-cache')}[data-state="ISP"]`).waitFor();
    assert.equal((await nodeCall('node2', 'GET', '/resource/app-cache')).status, 404);
    assert.equal((await nodeCall('node1', 'GET', '/resource/app-cache')).json().equivalencies.length, 0);
  });
});

test('Delete Resource removes a hierarchy while its output streams', async (t) => {
  await story(t, env.browser, {}, async (page) => {
    await signIn(page, env.cluster.consoleUrl, 'admin', 'admin');
    // From a child: its hierarchy has one root, so the dialog opens on Confirm with that root.
    await openFromMenu(page, cell('node1', 'fs-mysql'), 'DeleteResourceMenuItem');
    await page.locator('#DeleteResource_2_DialogCONFIRMContent').waitFor();
    await expectText(page, '#actionConfirmResources', 'mysql-shop');
    await page.locator('#DeleteResource_ExecuteButton').click();
    // Output shows while the node is still working (taking three resources out of service and
    // deleting them on three servers).
    await page.waitForFunction(() => document.querySelector('#DeleteResource_3_DialogEXECUTEContent')
      && document.querySelectorAll('#ContentEventMessage .progressLine').length >= 2, null, { timeout: 30000 });
    await expectText(page, '#actionResultSuccess', 'mysql-shop was deleted from node1.', 60000);
    const output = await page.locator('#ContentEventMessage').innerText();
    assert.match(output, /node3: delete "fs-mysql"/);
    await page.locator('#DeleteResource_CloseButton').click();
    await page.locator('.treeRow[data-tag="mysql-shop"]').waitFor({ state: 'detached', timeout: 30000 });
    assert.equal((await nodeCall('node1', 'GET', '/resource/fs-mysql')).status, 404);
  });
});

test('a tag with "/" travels encoded and plain through the routes', async (t) => {
  await story(t, env.browser, {}, async (page) => {
    await signIn(page, env.cluster.consoleUrl, 'admin', 'admin');
    await openFromMenu(page, cell('node3', 'nfs-/export/home'), 'UnextendMenuItem');
    await page.locator('#Unextend_2_DialogCONFIRMContent').waitFor();
    await page.locator('#Unextend_ExecuteButton').click();
    await expectText(page, '#actionResultSuccess', 'nfs-/export/home was unextended from node3.', 60000);
    await page.locator('#Unextend_CloseButton').click();
    await page.locator(cell('node3', 'nfs-/export/home')).waitFor({ state: 'detached', timeout: 30000 });
    await findInGrid(page, cell('node2', 'nfs-/export/home'));
    // The plain form: the tag over several path segments.
    const patched = await nodeCall('node2', 'PATCH', '/resource/nfs-/export/home/property/switchback', { switchback: 'AUTOMATIC' });
    assert.equal(patched.status, 200, patched.text);
    assert.equal((await nodeCall('node2', 'GET', '/resource/nfs-%3Aexport%3Ahome')).json().switchback, 'AUTOMATIC');
  });
});
