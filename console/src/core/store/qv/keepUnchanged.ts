// Store updates that keep what did not change, so that readers of an unchanged part of the
// cluster picture see the same objects and redraw nothing.
import { isDraft, original } from '@reduxjs/toolkit';
import { jsonEqual } from './jsonEqual';

/** The value the draft had before this update began (the value itself outside a draft). */
function before<T>(draft: T): T {
  return isDraft(draft) ? (original(draft as object) as T) : draft;
}

/**
 * Replaces the map `key` of `parent` by `next`: values found `same` stay as they were, and the
 * map itself stays when its keys, their order and all values stay.
 */
export function replaceMap<P extends object, K extends keyof P, V>(
  parent: P, key: K, next: Record<string, V>, same: (a: V, b: V) => boolean,
) {
  const draft = parent[key] as unknown as Record<string, V>;
  const old = before(draft);
  const oldKeys = Object.keys(old);
  const newKeys = Object.keys(next);
  const sameKeys = oldKeys.length === newKeys.length && oldKeys.every((name, i) => name === newKeys[i]);
  if (!sameKeys) {
    const merged: Record<string, V> = {};
    for (const name of newKeys) merged[name] = name in old && same(old[name], next[name]) ? old[name] : next[name];
    (parent as Record<K, unknown>)[key] = merged;
    return;
  }
  for (const name of newKeys) if (!same(old[name], next[name])) draft[name] = next[name];
}

/** Sets `parent[key]` to `next` unless it is deeply equal to what is there (small values only). */
export function setIfChanged<P extends object, K extends keyof P>(parent: P, key: K, next: P[K]) {
  if (!jsonEqual(before(parent[key]), next)) parent[key] = next;
}

export const identical = <V>(a: V, b: V) => a === b;
export const equal = <V>(a: V, b: V) => jsonEqual(a, b);
