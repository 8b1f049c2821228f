// The storage and service kits: a file system, an NFS export, a protected service, HULFT and an
// Apache web server are each created on node1 through the wizard and extended to node2; a full
// file system reads as such; mount options are edited; a volume group is reconfigured.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { expectText, signIn, story, useCluster } from './harness.mjs';
import { choose } from './wizard.mjs';

const env = useCluster();

const cell = (server, tag) => `.resourceCell[data-server="${server}"][data-tag="${tag}"]`;
const byId = (id) => `[id="${id}"]`;

const nextEnabled = (page) => page.waitForFunction(() => {
  const next = document.querySelector('#createNextButton');
  return next && !next.disabled;
}, null, { timeout: 30000 });

const extendNextEnabled = (page) => page.waitForFunction(
  () => !document.getElementById('extendNextButton')?.hasAttribute('disabled'), null, { timeout: 60000 });

/** The texts a list offers; the list is closed again. */
async function optionsOf(page, selector) {
  await page.locator(selector).click();
  await page.getByRole('option').first().waitFor();
  const names = await page.getByRole('option').allInnerTexts();
  await page.keyboard.press('Escape');
  await page.getByRole('listbox').waitFor({ state: 'detached' });
  return names;
}

/** Scrolls the windowed grid from the top until the cell is drawn. */
async function scrollToCell(page, server, tag) {
  const grid = page.locator('#resourceTree');
  await grid.waitFor({ timeout: 30000 });
  await grid.evaluate((element) => { element.scrollTop = 0; });
  for (let atEnd = false; ;) {
    await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
    if (await page.locator(cell(server, tag)).count() > 0 || atEnd) return;
    atEnd = await grid.evaluate((element) => {
      element.scrollTop += element.clientHeight / 2;
      return element.scrollTop + element.clientHeight >= element.scrollHeight - 1;
    });
  }
}

async function next(page) {
  await nextEnabled(page);
  await page.locator('#createNextButton').click();
}

// Each kit: its name in the kit list, the stem of its input ids, what its required and option steps check and fill, the tag
// the node proposes, and what its extend form shows.
const KITS = [
  {
    kit: 'File System',
    domId: 'fs',
    tag: 'fs-reports',
    async required(page) {
      await expectText(page, '#fs_mountpoint', '/data/archive');
      assert.deepEqual(await optionsOf(page, '#fs_mountpoint'), ['/data/archive', '/data/reports', '/srv/share']);
      await choose(page, '#fs_mountpoint', '/data/reports');
    },
    async options(page) {
      await expectText(page, '#fs_tagLabel', 'File System Resource Tag');
    },
    async extend(page) {
      assert.equal(await page.locator(byId('fsExtend-fs-reports-mountpoint')).inputValue(), '/data/reports');
    },
  },
  {
    kit: 'NFS',
    domId: 'nfs',
    tag: 'nfs-/export/projects',
    async required(page) {
      assert.deepEqual(await optionsOf(page, '#nfs_export_point'), ['/export/data', '/export/projects', '/export/scratch']);
      // Every IP resource of node1 for the first export point; none for the scratch area.
      await expectText(page, '#nfs_ip_resource', 'ip-10.1.2.50');
      await choose(page, '#nfs_export_point', '/export/scratch');
      await expectText(page, '#nfs_ip_resourceLabel', 'IP Resource');
      await page.getByText('No IP resource was found for this export point.').waitFor({ timeout: 30000 });
      await choose(page, '#nfs_export_point', '/export/projects');
      await expectText(page, '#nfs_ip_resource', 'ip-10.1.2.55');
      assert.deepEqual(await optionsOf(page, '#nfs_ip_resource'), ['ip-10.1.2.55', 'ip-10.1.2.53']);
    },
    async options() {},
    async extend(page) {
      // The file system made below the export goes along with its own mount point.
      assert.equal(await page.locator(byId('fsExtend-fs-projects-mountpoint')).inputValue(), '/export/projects');
    },
  },
  {
    kit: 'Quick Service Protection',
    domId: 'qsp',
    tag: 'qsp-httpd',
    async required(page) {
      await page.locator('#qspRequirements').waitFor();
      assert.deepEqual(await optionsOf(page, '#qsp_service'), ['crond', 'httpd', 'postfix', 'rsyslog', 'sshd']);
      await choose(page, '#qsp_service', 'httpd');
    },
    async options(page) {
      await page.locator('#qsp_quickCheck').getByRole('button', { name: 'Disable' }).click();
    },
    async confirm(page) {
      await expectText(page, '#qspConfirm_quickCheck', 'Disable');
    },
    async extend() {},
  },
  {
    kit: 'HULFT',
    domId: 'hulft',
    tag: 'hulft',
    async required(page) {
      await page.waitForFunction(() => document.querySelector('#hulft_username')?.value === 'hulft', null, { timeout: 30000 });
      assert.equal(await page.locator('#hulft_hulpath').inputValue(), '/usr/local/HULFT');
      assert.equal(await page.locator('#hulft_hulexep').inputValue(), '/usr/local/HULFT/bin');
    },
    async options(page) {
      await expectText(page, '#hulft_fs_tag', 'None');
      const offered = await optionsOf(page, '#hulft_fs_tag');
      assert.equal(offered[0], 'None');
      assert.ok(offered.includes('fs-reports'), offered.join());
    },
    async extend() {},
  },
  {
    kit: 'Apache Web Server',
    domId: 'apache',
    tag: 'apache-shop',
    async required(page) {
      await page.waitForFunction(() => document.querySelector('#apache_httpd_path')?.value === '/usr/sbin/httpd', null, { timeout: 30000 });
      await page.locator('#apache_http_root').fill('srv/shop');
      await page.getByText('Enter an absolute path (for example /opt/app/start).').waitFor();
      assert.equal(await page.locator('#createNextButton').isDisabled(), true);
      await page.locator('#apache_http_root').fill('/srv/shop');
    },
    async options() {},
    async extend() {},
  },
];

async function createOnNode1(page, entry) {
  await page.locator('#operationMenuButton').click({ timeout: 30000 });
  await page.locator('#ResourceCreateMenuItem').click();
  await page.locator('#CreateResource_1_DialogSELECTContent').waitFor();
  await expectText(page, '#CreateResourceSelectServer', 'node1');
  await page.locator('#CreateResourceSelectRecoveryKit').click();
  await page.locator(`#CreateResourceSelectRecoveryKit_${entry.kit.replace(/\s+/g, '')}`).click();
  await next(page);
  await page.locator('#CreateResource_2_DialogREQUIREDContent').waitFor({ timeout: 30000 });
  await entry.required(page);
  await next(page);
  await page.locator('#CreateResource_3_DialogOPTIONSContent').waitFor({ timeout: 30000 });
  await page.waitForFunction(([id, tag]) => document.getElementById(id)?.value === tag, [`${entry.domId}_tag`, entry.tag], { timeout: 30000 });
  await entry.options(page);
  await next(page);
  await page.locator('#CreateResource_4_DialogCONFIRMContent').waitFor({ timeout: 30000 });
  await expectText(page, byId(`${entry.domId}Confirm_tag`), entry.tag);
  await entry.confirm?.(page);
  await page.locator('#createExecuteButton').click();
  await page.locator('#createResultSuccess').waitFor({ timeout: 90000 });
}

async function extendToNode2(page, entry) {
  await page.locator('#createExtendButton').click();
  await page.locator('#ExtendResourceDialog').waitFor({ timeout: 30000 });
  await extendNextEnabled(page);
  await choose(page, '#extendTargetServer', 'node2');
  await extendNextEnabled(page);
  await page.locator('#extendNextButton').click();
  await page.locator('#extendPreExtendSuccess').waitFor({ timeout: 90000 });
  await page.locator('#extendNextButton').click();
  await page.locator(`.extendResourceSection[data-tag="${entry.tag}"]`).waitFor({ timeout: 30000 });
  await entry.extend(page);
  await extendNextEnabled(page);
  await page.locator('#extendNextButton').click();
  await page.locator('#extendConfirmStep').waitFor({ timeout: 30000 });
  await page.locator('#extendExecuteButton').click();
  await page.locator('#extendResultSuccess').waitFor({ timeout: 90000 });
  await page.locator('#extendCloseButton').click();
  await page.locator('#ExtendResourceDialog').waitFor({ state: 'detached' });
}

test('an administrator creates each storage and service kit on node1 and extends it to node2', async (t) => {
  await story(t, env.browser, {}, async (page) => {
    await signIn(page, env.cluster.consoleUrl, 'admin', 'admin');
    // One cluster for the whole table: later kits see what earlier ones made (HULFT offers the new
    // file system).
    for (const entry of KITS) {
      t.diagnostic(entry.kit);
      await createOnNode1(page, entry);
      await extendToNode2(page, entry);
      await scrollToCell(page, 'node2', entry.tag);
      await page.locator(`${cell('node2', entry.tag)}[data-state="OSU"]`).waitFor({ timeout: 30000 });
    }

    // Mount options change only where the file system is out of service.
    await scrollToCell(page, 'node1', 'fs-reports');
    await page.locator(`${cell('node1', 'fs-reports')}`).click({ button: 'right' });
    await page.locator('#ResourceEditPropertiesMenuItem').click();
    await page.locator('#fsMountOptionsWarning').waitFor({ timeout: 30000 });
    assert.equal(await page.locator('#fsMountOptions').isDisabled(), true);
    await page.locator('#EditProperties_CancelButton').click();
    await page.locator('#ResourceEditPropertiesDialog').waitFor({ state: 'detached' });

    await scrollToCell(page, 'node2', 'fs-reports');
    await page.locator(`${cell('node2', 'fs-reports')}`).click({ button: 'right' });
    await page.locator('#ResourceEditPropertiesMenuItem').click();
    await page.waitForFunction(() => document.querySelector('#fsMountOptions')?.value === 'rw,relatime', null, { timeout: 30000 });
    await page.locator('#fsMountOptions').fill('rw,noatime');
    await page.locator('#EditProperties_ExecuteButton').click();
    await page.locator('#editPropertiesResultSuccess').waitFor({ timeout: 30000 });
    await expectText(page, '.propertyValueRow[data-property="mount_options"] .propertyLabel', 'Mount Options');
    await page.locator('#EditProperties_CloseButton').click();
    await page.locator('#ResourceEditPropertiesDialog').waitFor({ state: 'detached' });
    await page.goto(`${env.cluster.consoleUrl}#/resource/properties/node2/fs-reports`);
    await expectText(page, '#fsProperty-mount_options', 'rw,noatime', 30000);
    await expectText(page, '#fsStatusPanel', 'File System Status');
  });
});

test('a full file system reads Full in the grid and File system Full on its page, with its usage alert', async (t) => {
  await story(t, env.browser, {}, async (page) => {
    await signIn(page, env.cluster.consoleUrl, 'admin', 'admin');
    await page.goto(`${env.cluster.consoleUrl}#/resource/properties/node2/fs-logs`);
    await expectText(page, '#resourceStatus', 'File system Full', 30000);
    await expectText(page, '#fsUsageText', '98%');
    assert.equal(await page.locator('.fsPropertyRow[data-property="usage"]').getAttribute('data-alert'), 'error');
    await expectText(page, '#fsProperty-size', '20G (21,474,836,480 bytes)');
    await page.goto(`${env.cluster.consoleUrl}#/resource/tree`);
    await scrollToCell(page, 'node2', 'fs-logs');
    await expectText(page, cell('node2', 'fs-logs'), 'Full');
  });
});

test('a volume group reconfiguration shows the devices to add and remove and runs; one with nothing to do cannot', async (t) => {
  await story(t, env.browser, {}, async (page) => {
    await signIn(page, env.cluster.consoleUrl, 'admin', 'admin');
    await page.goto(`${env.cluster.consoleUrl}#/resource/tree`);
    const open = async (tag) => {
      await scrollToCell(page, 'node1', tag);
      await page.locator(cell('node1', tag)).click({ button: 'right', timeout: 30000 });
      await page.locator('#LvmvgReconfigurationMenuItem').click();
      await page.locator('#lvmvgReconfigurationDialog').waitFor();
    };

    await open('lvm-vg_idle');
    await expectText(page, '#lvmvgAddList', 'No device to add.', 30000);
    await expectText(page, '#lvmvgDelList', 'No device to remove.');
    assert.equal(await page.locator('#LvmvgReconfiguration_ExecuteButton').isDisabled(), true);
    await page.locator('#LvmvgReconfiguration_CancelButton').click();
    await page.locator('#lvmvgReconfigurationDialog').waitFor({ state: 'detached' });

    await open('lvm-vg_data');
    await expectText(page, '#lvmvgAddList', 'Devices to be added to lvm-vg_data:', 30000);
    await expectText(page, '#lvmvgAddList .lvmDevices', '/dev/sdd, /dev/sde');
    await expectText(page, '#lvmvgDelList .lvmDevices', '/dev/sdc');
    await expectText(page, '.lvmvgWarning', 'will be removed from "lvm-vg_data"');
    await page.locator('#LvmvgReconfiguration_ExecuteButton').click();
    await page.locator('#lvmvgReconfigurationSuccess').waitFor({ timeout: 60000 });
    assert.match(await page.locator('#ContentEventMessage').innerText(), /node2: the devices of "lvm-vg_data" now match/);
    await page.locator('#LvmvgReconfiguration_CloseButton').click();
    await page.locator('#lvmvgReconfigurationDialog').waitFor({ state: 'detached' });

    // Where the volume group is not in service, the entry is disabled.
    await scrollToCell(page, 'node2', 'lvm-vg_data');
    await page.locator(cell('node2', 'lvm-vg_data')).click({ button: 'right' });
    await page.locator('#LvmvgReconfigurationMenuItem').waitFor();
    assert.equal(await page.locator('#LvmvgReconfigurationMenuItem').getAttribute('aria-disabled'), 'true');
  });
});
