// The network kits through the wizards: an IP address, an OCI virtual IP, an Amazon EC2 Elastic
// IP, an Amazon Route 53 record and a load balancer health check are each created on node1 and
// extended to node2, with what each kit's fields do along the way; then the ping list of the new
// IP resource is edited and shown on its properties panel.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { expectText, signIn, story, useCluster } from './harness.mjs';
import { choose } from './wizard.mjs';

const env = useCluster();

const cell = (server, tag) => `.resourceCell[data-server="${server}"][data-tag="${tag}"]`;
const byId = (id) => `[id="${id}"]`;
const helper = (id) => byId(`${id}-helper-text`);

const enabled = (page, id) => page.waitForFunction((button) => {
  const element = document.getElementById(button);
  return element && !element.disabled;
}, id, { timeout: 30000 });
const isDisabled = (page, id) => page.locator(`#${id}`).isDisabled();

async function options(page, selector) {
  await page.locator(selector).click();
  const names = await page.getByRole('option').allInnerTexts();
  await page.keyboard.press('Escape');
  return names;
}

/** Types into a field and commits it as a user does, with Enter. */
async function commit(page, selector, value) {
  await page.locator(selector).fill(value);
  await page.locator(selector).press('Enter');
}

const inputValue = (page, selector) => page.locator(selector).inputValue();
const waitValue = (page, selector, value) => page.waitForFunction(([s, v]) => document.querySelector(s)?.value === v, [selector, value], { timeout: 30000 });

const KITS = [
  {
    kit: 'IP Address', tag: 'ip-10.1.2.90', domId: 'ip',
    async required(page) {
      // An address the node calls invalid is refused on the address field, and Next stays off.
      await commit(page, '#ip_ipaddr', '10.1.2.300');
      await expectText(page, helper('ip_ipaddr'), 'Refused by node1: 10.1.2.300: invalid IP address', 30000);
      assert.equal(await isDisabled(page, 'createNextButton'), true);
      // The interfaces follow the address: eth1 carries 192.168.50.0/24, eth0 10.1.2.0/24.
      await commit(page, '#ip_ipaddr', '192.168.50.90');
      await waitValue(page, '#ip_netmask', '255.255.255.0');
      await expectText(page, '#ip_device', 'eth1', 30000);
      assert.deepEqual(await options(page, '#ip_device'), ['eth1']);
      await commit(page, '#ip_ipaddr', '10.1.2.90');
      await expectText(page, '#ip_device', 'eth0', 30000);
      assert.equal(await page.locator(helper('ip_ipaddr')).count(), 0, 'the refusal went with the address');
      // A bare prefix length is no netmask.
      await page.locator('#ip_netmask').fill('24');
      await expectText(page, helper('ip_netmask'), 'The netmask format is incorrect.');
      await commit(page, '#ip_netmask', '255.255.255.0');
    },
    async confirm(page) {
      await expectText(page, '#ipConfirmIpaddr', '10.1.2.90');
      await expectText(page, '#ipConfirmNetmask', '255.255.255.0');
      await expectText(page, '#ipConfirmDevice', 'eth0');
    },
    async extend(page, tag) {
      await expectText(page, byId(`ipExtend-${tag}-device`), 'eth0', 30000);
      assert.equal(await inputValue(page, byId(`ipExtend-${tag}-netmask`)), '255.255.255.0');
    },
  },
  {
    kit: 'OCIVIP', tag: 'ocivip-10.1.3.40', domId: 'ociVip',
    async required(page) {
      await commit(page, '#ociVip_ipaddr', '10.1.3.256');
      await expectText(page, helper('ociVip_ipaddr'), 'The IP address format is incorrect.');
      assert.equal(await isDisabled(page, 'createNextButton'), true);
      await commit(page, '#ociVip_ipaddr', '10.1.3.40');
      await expectText(page, '#ociVip_device', 'ens3', 30000);
      assert.deepEqual(await options(page, '#ociVip_device'), ['ens3', 'ens5']);
    },
    async confirm(page) {
      await expectText(page, '#ociVipConfirm_ipaddr', '10.1.3.40');
    },
    async extend(page, tag) {
      assert.equal(await inputValue(page, byId(`ociVipExtend-${tag}-ipaddr`)), '10.1.3.40');
      await expectText(page, byId(`ociVipExtend-${tag}-device`), 'ens3', 30000);
    },
  },
  {
    kit: 'Amazon EC2', tag: 'ec2-203.0.113.11', domId: 'ec2',
    async required(page) {
      await choose(page, '#ec2_ec2_type', 'Route Table');
      await page.locator('#ec2_ip_resource').waitFor();
      assert.equal(await page.locator('#ec2_eip').count(), 0, 'a route table has no Elastic IP');
      await choose(page, '#ec2_ec2_type', 'Elastic IP');
      await choose(page, '#ec2_eip', '203.0.113.11');
      await expectText(page, '#ec2_device', 'eth0');
    },
    async confirm(page) {
      await expectText(page, '#ec2Confirm_ec2_type', 'Elastic IP');
      // The node's warning from validation: the Elastic IP belongs to another instance now.
      await expectText(page, '#createValidationWarnings', 'associated with another instance', 30000);
    },
    async extend(page, tag) {
      assert.equal(await inputValue(page, byId(`ec2Extend-${tag}-targetTag`)), tag);
    },
  },
  {
    kit: 'Amazon Route 53', tag: 'route53-www', domId: 'route53',
    async required(page) {
      await expectText(page, '#route53_domain', 'qv-demo.example.com', 30000);
      await page.locator('#route53_hostname').fill('www');
      await choose(page, '#route53_ip_resource', 'ip-10.1.2.55');
    },
    async confirm(page) {
      await expectText(page, '#route53Confirm_hostname', 'www');
      await expectText(page, '#createValidationWarnings', 'already holds an A record for www.qv-demo.example.com', 30000);
    },
    async extend(page, tag) {
      assert.equal(await inputValue(page, byId(`route53Extend-${tag}-targetTag`)), tag);
    },
  },
  {
    kit: 'Load Balancer Health Check', tag: 'lbhc-8080', domId: 'lbhc',
    async required(page) {
      await page.locator('#lbhc_port').fill('1023');
      await expectText(page, helper('lbhc_port'), 'Port number is invalid (1024 - 65535)');
      assert.equal(await isDisabled(page, 'createNextButton'), true);
      await page.locator('#lbhc_port').fill('8080');
    },
    async options(page) {
      await page.locator('#lbhc_reply_message').fill('healthy');
    },
    async confirm(page) {
      await expectText(page, '#lbhcConfirm_port', '8080');
      await expectText(page, '#lbhcConfirm_reply_message', 'healthy');
    },
    async extend(page, tag) {
      assert.equal(await page.locator(byId(`lbhcExtend-${tag}-targetTag`)).getAttribute('readonly'), '');
    },
  },
];

async function createOnNode1(page, kit) {
  await page.locator('#operationMenuButton').click({ timeout: 30000 });
  await page.locator('#ResourceCreateMenuItem').click();
  await page.locator('#CreateResource_1_DialogSELECTContent').waitFor();
  await expectText(page, '#CreateResourceSelectServer', 'node1');
  await page.locator('#CreateResourceSelectRecoveryKit').click();
  await page.locator(`#CreateResourceSelectRecoveryKit_${kit.kit.replace(/\s+/g, '')}`).click();
  await enabled(page, 'createNextButton');
  await page.locator('#createNextButton').click();
  await page.locator(`#${kit.domId}RequiredStep`).waitFor({ timeout: 30000 });
  await kit.required(page);
  await enabled(page, 'createNextButton');
  await page.locator('#createNextButton').click();
  await page.locator(`#${kit.domId}OptionsStep`).waitFor({ timeout: 30000 });
  await kit.options?.(page);
  await waitValue(page, `#${kit.domId}_tag`, kit.tag);
  await enabled(page, 'createNextButton');
  await page.locator('#createNextButton').click();
  await page.locator(`#${kit.domId}ConfirmStep`).waitFor({ timeout: 30000 });
  await kit.confirm(page);
  await page.locator('#createExecuteButton').click();
  await page.locator('#createResultSuccess').waitFor({ timeout: 60000 });
}

async function extendToNode2(page, kit) {
  await page.locator('#createExtendButton').click();
  await page.locator('#ExtendResourceDialog').waitFor({ timeout: 30000 });
  await enabled(page, 'extendNextButton');
  await choose(page, '#extendTargetServer', 'node2');
  await page.locator('#extendNextButton').click();
  await page.locator('#extendPreExtendSuccess').waitFor({ timeout: 60000 });
  await page.locator('#extendNextButton').click();
  await page.locator(`.extendResourceSection[data-tag="${kit.tag}"]`).waitFor({ timeout: 30000 });
  await kit.extend(page, kit.tag);
  await enabled(page, 'extendNextButton');
  await page.locator('#extendNextButton').click();
  await page.locator('#extendConfirmStep').waitFor({ timeout: 30000 });
  await page.locator('#extendExecuteButton').click();
  await expectText(page, '#extendResultSuccess', `${kit.tag} was extended from node1 to node2.`, 60000);
  await page.locator('#extendCloseButton').click();
  await page.locator('#ExtendResourceDialog').waitFor({ state: 'detached' });
}

test('an administrator creates each network kit on node1 and extends it to node2', async (t) => {
  await story(t, env.browser, {}, async (page) => {
    await signIn(page, env.cluster.consoleUrl, 'admin', 'admin');
    for (const kit of KITS) {
      await t.test(kit.kit, async () => {
        await createOnNode1(page, kit);
        await extendToNode2(page, kit);
      });
    }
  });
});

test('the ping list of an IP resource is edited and shown on its panel', async (t) => {
  await story(t, env.browser, {}, async (page) => {
    await signIn(page, env.cluster.consoleUrl, 'admin', 'admin');
    await page.locator(cell('node1', 'ip-10.1.2.55')).click({ button: 'right', timeout: 30000 });
    await page.locator('#ResourceEditPropertiesMenuItem').click();
    await page.locator('#ipEditPingList').waitFor({ timeout: 30000 });
    assert.deepEqual(await page.locator('.ipPingEntry').evaluateAll((chips) => chips.map((c) => c.dataset.address)), ['10.1.2.1']);
    // Letters outside a-f vanish as they are typed; an address already listed is refused.
    await page.locator('#ipEditPingEntry').fill('10.1.2.1');
    await page.locator('#ipEditPingEntry').press('Enter');
    await expectText(page, helper('ipEditPingEntry'), 'Already registered');
    await page.locator('#ipEditPingEntry').fill('');
    await page.locator('#ipEditPingEntry').pressSequentially('10.1.2.zz254%');
    assert.equal(await inputValue(page, '#ipEditPingEntry'), '10.1.2.254');
    await page.locator('#ipEditPingAdd').click();
    await page.locator('.ipPingEntry[data-address="10.1.2.254"]').waitFor();
    await page.locator('#ipEditSourceAddress').getByRole('button', { name: 'Yes' }).click();
    await page.locator('#EditProperties_ExecuteButton').click();
    await page.locator('#editPropertiesResultSuccess').waitFor({ timeout: 30000 });
    await page.locator('#EditProperties_CloseButton').click();

    await page.locator(cell('node1', 'ip-10.1.2.55')).click({ button: 'right', timeout: 30000 });
    await page.locator('#ResourcePropertiesMenuItem').click();
    await page.locator('#ipProperties').waitFor({ timeout: 30000 });
    await expectText(page, '#ipProperty_ping_listLabel', 'Ping List for Subnet 10.1.2.0/24');
    // The page draws the last known properties at once and the fresh ones when they arrive.
    await expectText(page, '#ipProperty_ping_list', '10.1.2.254', 30000);
    assert.equal(await page.locator('#ipProperty_ping_list').innerText(), '10.1.2.1\n10.1.2.254');
    await expectText(page, '#ipProperty_is_source_address', 'Yes');
    await expectText(page, '#ipProperty_ipaddr', '10.1.2.55 (Virtual IP)');
  });
});
