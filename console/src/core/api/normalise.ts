// Turns the node's /qdb/status answer into the console's status record. The parsed answer is the
// caller's to give: its equivalency records become the record's own.
import type { Equivalency, ResourceRecord, ServerRecord, StatusRecord } from './types';

type NodeResource = Record<string, unknown>;

function tagList(value: unknown): string[] {
  return Array.isArray(value) ? value.map(String) : [];
}

/**
 * The node's equivalency with the priorities under the console's names as well. A parsed record is
 * completed in place: the answer belongs to the caller alone, and on a large cluster a copy of each
 * of tens of thousands of equivalencies costs the page real time.
 */
function normaliseEquivalency(raw: unknown): Equivalency {
  const equivalency = (raw !== null && typeof raw === 'object' ? raw : {}) as Record<string, unknown> & Equivalency;
  equivalency.local_priority = equivalency.local_pri as number;
  equivalency.remote_priority = equivalency.remote_pri as number;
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
    const equivalencies = raw.equivs as unknown[];
    for (let i = 0; i < equivalencies.length; i++) equivalencies[i] = normaliseEquivalency(equivalencies[i]);
    record.equivalencies = equivalencies as Equivalency[];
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
