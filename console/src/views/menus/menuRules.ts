// Which menu entries a cell enables, from the cluster picture, the cell and the user's role.
import type { CommPath, ResourceRecord, ServerRecord, StatusRecord } from '../../core/api/types';
import { ROLE_ADMIN, ROLE_OPERATOR } from '../../core/auth/roles';
import { allDisabled, anyEnabled, type DisabledFlags } from './entryFlags';
import { lookupResource } from '../tree/model/statusIndex';
import { descendants, hasValidChild, unextendableRootGroups } from './clusterLookups';

export interface MenuContext {
  /** Servers in column order. */
  servers: ServerRecord[];
  allStatus: Record<string, StatusRecord>;
  commpaths: Record<string, CommPath[]>;
  /** Effective role; undefined when unknown, which allows nothing that needs a role. */
  role: number | undefined;
  /** Whether the kit of a resource keeps kit states. */
  keepsKitStates?: (application: string, resourceType: string) => boolean;
}

const USABLE_STATES = ['ISP', 'ISU', 'OSF', 'OSU'];
const DRBD_DOWN_KIT_STATES = ['ConsistentDown', 'InconsistentDown', 'OutdatedDown', 'DUnknownDown', 'OSU'];

const atMost = (role: number | undefined, level: number) => role !== undefined && role <= level;

export function findResource(context: MenuContext, server: string, tag: string): ResourceRecord | undefined {
  return lookupResource(context.allStatus, server, tag);
}

export function isUsable(context: MenuContext, resource: ResourceRecord | undefined): resource is ResourceRecord {
  if (!resource || resource.state === undefined) return false;
  const keeps = context.keepsKitStates?.(resource.application ?? '', resource.resource ?? '') ?? false;
  if (keeps && resource.kit_state === undefined) return false;
  return USABLE_STATES.includes(resource.state);
}

export function serverIsAlive(context: MenuContext, server: string): boolean {
  return context.servers.find((s) => s.name === server)?.state === 'ALIVE';
}

export function serverMenuFlags(context: MenuContext, server: string): DisabledFlags {
  const flags = allDisabled();
  flags.properties = false;
  if (context.role === ROLE_ADMIN) {
    flags.createResource = false;
    flags.createCommPath = false;
    flags.deleteCommPath = (context.commpaths[server]?.length ?? 0) === 0;
    flags.editServerProperties = false;
  }
  return flags;
}

function canExtend(context: MenuContext, server: string, resource: ResourceRecord): boolean {
  const taken = new Set([server, ...(resource.equivalencies ?? []).map((e) => e.remote_sys)]);
  return context.servers.some(({ name }) => {
    if (taken.has(name)) return false;
    const self = context.allStatus[name]?.systems.find((s) => s.name === name);
    return self?.state === 'ALIVE';
  });
}

function canUnextend(context: MenuContext, server: string, tag: string): boolean {
  const status = context.allStatus[server];
  return unextendableRootGroups(status).some((group) =>
    group.some((root) => root === tag || descendants(status, root).has(tag)));
}

/** The rule for one usable resource on one server. */
export function resourceRule(context: MenuContext, server: string, tag: string): DisabledFlags {
  const flags = allDisabled();
  const resource = findResource(context, server, tag);
  if (!isUsable(context, resource)) return flags;
  const inService = resource.state === 'ISP' || resource.state === 'ISU';
  flags.inService = resource.state === 'ISP';
  if (inService) {
    flags.outOfService = false;
    flags.extendResource = !canExtend(context, server, resource);
  } else {
    flags.unextendResource = !canUnextend(context, server, tag);
  }
  const allTags = context.allStatus[server]?.resources.map((r) => r.tag) ?? [];
  flags.createDependency = !hasValidChild(context.allStatus, server, tag, allTags);
  flags.deleteDependency = (resource.dependencies?.children ?? []).length === 0;
  flags.deleteResource = false;
  flags.properties = false;
  flags.editProperties = false;
  if (!atMost(context.role, ROLE_ADMIN)) {
    flags.extendResource = true;
    flags.unextendResource = true;
    flags.deleteResource = true;
    flags.createDependency = true;
    flags.deleteDependency = true;
    flags.editProperties = true;
  }
  if (!atMost(context.role, ROLE_OPERATOR)) {
    flags.inService = true;
    flags.outOfService = true;
  }
  return flags;
}

/** A resource cell: the rule when usable, with DRBD's edit restriction; else everything off. */
export function resourceCellFlags(context: MenuContext, server: string, tag: string): DisabledFlags {
  const resource = findResource(context, server, tag);
  if (!isUsable(context, resource)) return allDisabled();
  const flags = resourceRule(context, server, tag);
  const isDrbd = resource.application === 'scsi' && resource.resource === 'drbd';
  if (isDrbd && (resource.state === 'OSF' || DRBD_DOWN_KIT_STATES.includes(String(resource.kit_state)))) {
    flags.editProperties = true;
  }
  return flags;
}

/** The servers holding a row's hierarchy, each with its tag there; the first is the owner. */
export function rowHolders(context: MenuContext, tag: string): { server: string; tag: string }[] {
  for (const [server, status] of Object.entries(context.allStatus)) {
    const resource = status.resources.find((r) => r.tag === tag);
    if (!resource) continue;
    return [
      { server, tag },
      ...(resource.equivalencies ?? []).map((e) => ({ server: e.remote_sys ?? '', tag: e.remote_tag ?? '' })),
    ];
  }
  return [];
}

export function rowMenuFlags(context: MenuContext, tag: string): DisabledFlags {
  return anyEnabled(rowHolders(context, tag).map((holder) => resourceRule(context, holder.server, holder.tag)));
}

/** The page header's operations menu. */
export function operationsMenuFlags(
  role: number | undefined,
  authenticated: string[],
  allStatus: Record<string, StatusRecord>,
): DisabledFlags {
  const flags = allDisabled();
  const admin = atMost(role, ROLE_ADMIN);
  const operator = atMost(role, ROLE_OPERATOR);
  flags.createResource = !admin || authenticated.length === 0;
  const anyResource = authenticated.some((server) => (allStatus[server]?.resources.length ?? 0) > 0);
  if (!anyResource) return flags;
  flags.deleteResource = !admin;
  flags.inService = !operator;
  flags.outOfService = !operator;
  flags.extendResource = !admin;
  flags.unextendResource = !admin;
  flags.createDependency = !admin;
  flags.deleteDependency = !admin;
  flags.properties = role === undefined;
  flags.editProperties = !admin;
  return flags;
}
