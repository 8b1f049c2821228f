// Cluster-wide reads and changes: status, paths, resources list, kits, dependencies, servers, logs.
import { createClient } from './client';
import { encodeTag, encodedQuery, withQuery } from './query';
import { fetchStatusInThread, statusChannel } from './status/statusChannel';
import type { CommPath, StatusRecord } from './types';

/**
 * A server's status. Where the browser has workers the answer is read and parsed off the page's
 * thread, and an answer equal to the last one gives back the same record object, so that an
 * unchanged cluster changes nothing in the store.
 */
export async function getStatus(node: string, options: { token?: string; kitState?: boolean } = {}): Promise<StatusRecord> {
  const call = { token: options.token, kitState: options.kitState === true };
  const channel = statusChannel();
  return channel ? channel.fetchStatus(node, call) : fetchStatusInThread(node, call);
}

export async function getNetworks(node: string): Promise<CommPath[]> {
  const answer = await createClient(node).get('/qdb/net');
  return (answer.data as { networks: CommPath[] }).networks;
}

export async function getInstances(node: string, fields: string): Promise<unknown> {
  return (await createClient(node).get(withQuery('/qdb/ins', encodedQuery({ fields })))).data;
}

export async function getTypes(node: string): Promise<{ types?: unknown[] }> {
  return (await createClient(node).get('/qdb/typ')).data;
}

export async function createDependency(node: string, parent: string, child: string): Promise<unknown> {
  return (await createClient(node).post('/qdb/dep', { parent, child })).data;
}

export async function deleteDependency(node: string, parent: string, child: string): Promise<unknown> {
  return (await createClient(node).delete(`/qdb/dep/${encodeTag(parent)}/${encodeTag(child)}`)).data;
}

export async function getProductInfo(node: string): Promise<Record<string, unknown>> {
  return (await createClient(node).get('/qv')).data;
}

export async function getServer(node: string): Promise<Record<string, unknown>> {
  return (await createClient(node).get('/server')).data;
}

export async function patchServerPolicy(node: string, policy: string, body: unknown): Promise<Record<string, unknown>> {
  return (await createClient(node).patch(`/server/policy/${policy}`, body)).data;
}

export async function getLog(node: string, lines?: number): Promise<unknown> {
  const path = lines === undefined ? '/log' : `/log?tail=${lines}`;
  return (await createClient(node).get(path)).data;
}

export interface NewCommPath {
  local_ip: string;
  remote_ip: string;
  priority: number | string;
  sys: string;
}

export async function createCommPath(node: string, path: NewCommPath): Promise<CommPath> {
  const { local_ip, remote_ip, priority, sys } = path;
  return (await createClient(node).post('/commpath', { local_ip, remote_ip, priority, sys })).data;
}

export async function getAvailableIps(node: string): Promise<unknown> {
  return (await createClient(node).get('/commpath/available-ip')).data;
}

export async function deleteCommPath(node: string, remote: string, localIp: string, remoteIp: string): Promise<unknown> {
  return (await createClient(node).delete(`/commpath/${remote}/${localIp}/${remoteIp}`)).data;
}
