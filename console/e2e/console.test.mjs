// The console's page loads from the console server and the node API answers through its proxy.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { launchBrowser, requireBuilt, startCluster, story } from './harness.mjs';

let cluster;
let browser;

before(async () => {
  requireBuilt();
  cluster = await startCluster();
  browser = await launchBrowser();
});

after(async () => {
  await browser?.close();
  await cluster?.stop();
});

test('the root address leads to the console page', async (t) => {
  await story(t, browser, {}, async (page) => {
    const response = await page.goto(cluster.baseUrl + '/');
    assert.equal(response.status(), 200);
    assert.equal(new URL(page.url()).pathname, '/qvgui/');
    assert.equal(await page.title(), 'Quorvane Web Management Console');
  });
});

test('a node answers through the proxy over verified TLS', async () => {
  const res = await fetch(`${cluster.baseUrl}/qvapi/node2/auth`, {
    method: 'POST',
    headers: { 'content-type': 'application/json' },
    body: JSON.stringify({ username: 'admin', password: 'admin' }),
  });
  assert.equal(res.status, 200, cluster.logs());
  assert.ok(res.headers.get('authorization'));
});
