// Persistent browser storage: plain texts, or records {expire, value} that vanish once expired.

export const DAY_MS = 86_400_000;

function store(): Storage {
  try {
    if (typeof window !== 'undefined' && window.localStorage) return window.localStorage;
  } catch {
    // Access itself can throw when storage is disabled.
  }
  throw new Error('LocalStorage is not available');
}

interface ExpiringRecord {
  expire: number;
  value: string;
}

function asExpiringRecord(text: string): ExpiringRecord | undefined {
  if (!text.startsWith('{')) return undefined;
  try {
    const parsed = JSON.parse(text) as unknown;
    if (parsed && typeof parsed === 'object' && 'expire' in parsed && 'value' in parsed) {
      const record = parsed as ExpiringRecord;
      if (typeof record.expire === 'number') return record;
    }
  } catch {
    // Not a record: an ordinary text that happens to start with a brace.
  }
  return undefined;
}

/** Reads an item; an expired record is removed and yields null. */
export function readItem(key: string, now: number = Date.now()): string | null {
  const storage = store();
  const text = storage.getItem(key);
  if (text === null) return null;
  const record = asExpiringRecord(text);
  if (!record) return text;
  if (record.expire <= now) {
    storage.removeItem(key);
    return null;
  }
  return record.value;
}

export function writeItem(key: string, value: string): void {
  store().setItem(key, value);
}

/** Writes a record that expires ttlMs from now. */
export function writeExpiringItem(key: string, value: string, ttlMs: number = DAY_MS, now: number = Date.now()): void {
  store().setItem(key, JSON.stringify({ expire: now + ttlMs, value }));
}

export function removeItem(key: string): void {
  store().removeItem(key);
}

/** The raw stored text, without expiry handling (used to copy an item as it is). */
export function rawItem(key: string): string | null {
  return store().getItem(key);
}

export function writeRawItem(key: string, text: string): void {
  store().setItem(key, text);
}
