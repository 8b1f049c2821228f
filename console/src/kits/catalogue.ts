// The kit catalogue: the 26 kit identities in registration order, each with its message-key
// prefixes, display name, status presentation and the folder its code lives in. A kit's code
// (forms, panel, actions) is imported the first time it is needed; a kit whose folder does not
// exist yet keeps the base descriptor's forms.
import type { ArkId } from '../operations/kitform/types';
import type { BaseKitDescriptor } from './BaseKitDescriptor';
import { LazyKitDescriptor, type KitModule } from './LazyKitDescriptor';
import type { StatusPresentationName } from './presentation';
import { registerKit } from './registry';

export interface KitCatalogueEntry {
  id: ArkId;
  /** The prefixes the kit's message keys begin with. */
  prefixes: string[];
  /** The `resource` value of the label "{resource} Resource Tag"; LVM has none. */
  displayName?: string;
  status: StatusPresentationName;
  /** The kit's folder under kits/ (kits/<folder>/index.ts exports its descriptor factory). */
  folder: string;
  /** The kit shows a properties panel once its code exists. */
  properties: boolean;
  /** The kit offers actions once its code exists. */
  actions: boolean;
}

const kit = (
  arkApp: string, arkType: string, prefixes: string[], displayName: string | undefined, folder: string,
  options: { status?: StatusPresentationName; properties?: boolean; actions?: boolean } = {},
): KitCatalogueEntry => ({
  id: { arkApp, arkType }, prefixes, displayName, folder,
  status: options.status ?? 'base', properties: options.properties ?? false, actions: options.actions ?? false,
});

export const KIT_CATALOGUE: readonly KitCatalogueEntry[] = [
  kit('gen', 'app', ['GenApp_'], 'Generic Application', 'genApp', { properties: true, actions: true }),
  kit('gen', 'filesys', ['FS_'], 'File System', 'fileSystem', { status: 'fileSystem', properties: true }),
  kit('gen', 'nfs', ['GenNfs_'], 'NFS', 'nfs'),
  kit('gen', 'qsp', ['Qsp'], 'Quick Service Protection', 'qsp', { properties: true }),
  kit('gen', 'hulft', ['GenHulft_'], 'HULFT', 'hulft'),
  kit('scsi', 'netraid', ['NetRaid_'], 'Mirrocast', 'netRaid', { status: 'mirror', properties: true, actions: true }),
  kit('comm', 'ip', ['IP_'], 'IP Address', 'ip', { properties: true }),
  kit('comm', 'ocivip', ['OciVip_'], 'OCIVIP', 'ociVip', { properties: true }),
  kit('database', 'pgsql', ['Pgsql_'], 'PostgreSQL', 'pgsql', { properties: true }),
  kit('database', 'oracle', ['Oracle_'], 'Oracle Database', 'oracle', { properties: true }),
  kit('database', 'listener', ['Listener_'], 'Oracle Listener', 'listener', { properties: true }),
  kit('database', 'pdb', ['Pdb_'], 'Oracle Pluggable Database', 'pdb', { properties: true }),
  kit('database', 'sybase', ['Sybase_'], 'SAP ASE Database', 'sybase', { properties: true }),
  kit('database', 'mysql', ['MYSQL_'], 'MySQL', 'mysql'),
  kit('appsuite', 'sap', ['Sap'], 'SAP', 'sap', { status: 'sap', properties: true, actions: true }),
  kit('database', 'sapdb', ['Sapdb'], 'SAP MaxDB', 'sapdb', { properties: true }),
  kit('scsi', 'lvmvg', ['Lvmvg', 'LvmReconfiguration'], undefined, 'lvmvg', { actions: true }),
  kit('comm', 'ec2', ['CommEc2_'], 'Amazon EC2', 'ec2'),
  kit('comm', 'route53', ['Route53'], 'Amazon Route 53', 'route53'),
  kit('database', 'hana', ['Hana'], 'SAP HANA', 'hana', { status: 'hana', properties: true, actions: true }),
  kit('database', 'db2', ['Db2_'], 'IBM Db2 Database', 'db2'),
  kit('appsuite', 'mqseries', ['Mq'], 'IBM WebSphere MQ', 'mq', { properties: true }),
  kit('comm', 'lbhc', ['CommLbhc_'], 'Load Balancer Health Check', 'lbhc', { properties: true }),
  kit('webserver', 'apache', ['Apache'], 'Apache Web Server', 'apache'),
  kit('scsi', 'drbd', ['Drbd'], 'DRBD', 'drbd', { status: 'drbd', properties: true, actions: true }),
  kit('appsuite', 'jp1ajs', ['Jp1ajs'], 'JP1/AJS', 'jp1ajs', { properties: true }),
];

// Every kit folder's entry module, imported on first use (a separate chunk per kit).
const KIT_MODULES = import.meta.glob<KitModule>(['./*/index.ts', '!./shape/index.ts']);

export const kitModuleLoader = (folder: string) => KIT_MODULES[`./${folder}/index.ts`];

export function catalogueEntryOf(arkApp: string | undefined, arkType: string | undefined): KitCatalogueEntry | undefined {
  return KIT_CATALOGUE.find(({ id }) => id.arkApp === arkApp && id.arkType === arkType);
}

/** The name kit forms show in "{resource} Resource Tag"; nothing for a kit without one. */
export function kitDisplayName(arkId: ArkId | undefined): string | undefined {
  return catalogueEntryOf(arkId?.arkApp, arkId?.arkType)?.displayName;
}

export function createCatalogueDescriptors(): BaseKitDescriptor[] {
  return KIT_CATALOGUE.map((entry) => new LazyKitDescriptor(entry, kitModuleLoader(entry.folder)));
}

let registered = false;

export function registerKits(): void {
  if (registered) return;
  registered = true;
  for (const descriptor of createCatalogueDescriptors()) registerKit(descriptor);
}
