// Every catalog key is one the code can show: named literally or built by a composer.
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { deadKeys, keyUsage } from '../test/keyUsage';
import { catalogs } from '.';

// Texts written ahead of the code that shows them (the block mirror's create and extend steps,
// under way), or left to a section under rework. Drop a key here once the code names it, or
// drop it from the catalogs.
const AWAITING_CODE = new Set([
  'NetRaid_Asynchronous', 'NetRaid_BitmapFile', 'NetRaid_CreateConfirmMessage', 'NetRaid_ExistingMountPoint',
  'NetRaid_ExistingMountPointNotFound', 'NetRaid_FileSystemTag', 'NetRaid_HierarchyType', 'NetRaid_NewFileSystemType',
  'NetRaid_NewMountPoint', 'NetRaid_ReplicationInfo', 'NetRaid_ReplicationInfoConfirm', 'NetRaid_ReplicationPath',
  'NetRaid_SourceDisk', 'NetRaid_SourceDiskNotFound', 'NetRaid_Synchronous', 'NetRaid_TargetDisk',
  'NetRaid_Tips_BitmapFile', 'NetRaid_Tips_ExistingMountPoint', 'NetRaid_Tips_FileSystemTag', 'NetRaid_Tips_HierarchyType',
  'NetRaid_Tips_NewFileSystemType', 'NetRaid_Tips_NewMountPoint', 'NetRaid_Tips_ReplicationPath',
  'NetRaid_Tips_ReplicationType', 'NetRaid_Tips_ResourceTag', 'NetRaid_Tips_SourceDisk', 'NetRaid_Tips_TargetDisk',
  // Unused texts of the SAP kit, whose section is being reworked: to be dropped there.
  'SapImportant', 'SapCreateOptionMessage',
]);

describe('catalog keys', () => {
  const usage = keyUsage(join(__dirname, '..'));

  it('holds no key that no source file names and no composer builds', () => {
    const dead = deadKeys(Object.keys(catalogs.en), usage).filter((key) => !AWAITING_CODE.has(key));
    expect(dead).toEqual([]);
  });

});

describe('key usage scanner', () => {
  const root = mkdtempSync(join(tmpdir(), 'keys-'));
  afterAll(() => rmSync(root, { recursive: true, force: true }));
  mkdirSync(join(root, 'kit'));
  writeFileSync(join(root, 'kit', 'Panel.tsx'), [
    'export const a = <Message id="Plain" />;',
    'export const b = msg(`Drbd${action}Confirm`);',
    "export const c = `${stem}${ok ? 'SuccessInfo' : 'FailedInfo'}`;",
    "export const d = 'Rollup' + status + 'Text';",
    'export const e = catalog.documentUrl;',
    'export const f = `/resource/${tag}/Wide`;',
    'export const g = `${x}${y}`;',
    'export const h = `${x}_${y}`;',
  ].join('\n'));
  writeFileSync(join(root, 'kit', 'Panel.test.tsx'), "it('x', () => msg('OnlyInATest'));");

  it.each([
    ['a literal', 'Plain', true],
    ['a composed key', 'DrbdPauseReplicationConfirm', true],
    ['either side of a choice in a composer', 'InServiceFailedInfo', true],
    ['a concatenation', 'RollupNormalText', true],
    ['a member read from the catalog', 'documentUrl', true],
    ['a key only a test names', 'OnlyInATest', false],
    ['a key a path template would match', 'Wide', false],
    ['a key that only composers without fixed text could build', 'Anything_Else', false],
  ])('%s: %s is used: %s', (_case, key, used) => {
    expect(deadKeys([key], keyUsage(root))).toEqual(used ? [] : [key]);
  });
});
