// Turns the node's /qdb/status answer into the console's status record.
import type { Equivalency, ResourceRecord, ServerRecord, StatusRecord } from './types';

type NodeResource = Record<string, unknown>;

function tagList(value: unknown): string[] {
  return Array.isArray(value) ? value.map(String) : [];
}

function normaliseEquivalency(raw: Record<string, unknown>): Equivalency {
  // Object.assign rather than a spread: on parsed records V8 copies it many times faster, which
  // counts on a cluster with tens of thousands of equivalencies.
  const equivalency: Equivalency = Object.assign({}, raw);
  equivalency.local_priority = raw.local_pri as number;
  equivalency.remote_priority = raw.remote_pri as number;
  return equivalency;
}

export function normaliseResource(raw: NodeResource, withKitState: boolean): ResourceRecord {
  const record: ResourceRecord = {
    application: raw.app as string,
    resource: raw.type as string,
    dependencies: { parents: tagList(raw.parents), children: tagList(raw.children) },
    id: raw.id as string,
    state: raw.state as string,
    initstate: raw.initstate as string,
    reason: raw.reason as string,
    switchback: raw.switchback as string,
    tag: raw.tag as string,
    sys: raw.sys as string,
    info: raw.info as string,
  };
  if (Array.isArray(raw.equivs)) {
    record.equivalencies = (raw.equivs as Record<string, unknown>[]).map(normaliseEquivalency);
  }
  // Absent, not undefined, when the node reports none: both query forms then give equal records.
  if (withKitState && raw.kit_state !== undefined) record.kit_state = raw.kit_state as string;
  return record;
}

export function normaliseStatus(answer: unknown, withKitState: boolean): StatusRecord {
  const body = (answer ?? {}) as { systems?: ServerRecord[]; resources?: NodeResource[] };
  return {
    systems: Array.isArray(body.systems) ? body.systems : [],
    resources: Array.isArray(body.resources) ? body.resources.map((r) => normaliseResource(r, withKitState)) : [],
  };
}
