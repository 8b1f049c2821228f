// The console's page loads from the console server and the node API answers through its proxy.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { story, useCluster } from './harness.mjs';

const env = useCluster();

test('the root address leads to the console page', async (t) => {
  await story(t, env.browser, {}, async (page) => {
    const response = await page.goto(env.cluster.baseUrl + '/');
    assert.equal(response.status(), 200);
    assert.equal(new URL(page.url()).pathname, '/qvgui/');
    assert.equal(await page.title(), 'Quorvane Web Management Console');
  });
});

test('a node answers through the proxy over verified TLS', async () => {
  const res = await fetch(`${env.cluster.baseUrl}/qvapi/node2/auth`, {
    method: 'POST',
    headers: { 'content-type': 'application/json' },
    body: JSON.stringify({ username: 'admin', password: 'admin' }),
  });
  assert.equal(res.status, 200, env.cluster.logs());
  assert.ok(res.headers.get('authorization'));
});
