// What the request layer needs from the signed-in session, supplied by the store at start-up.
// Keeping this as an injected interface lets the layer work (and be tested) without a store.

export interface Credential {
  token: string;
  role?: number;
}

export interface SessionHooks {
  /** The signed-in credentials by server name; may throw when they cannot be read. */
  credentials(): Record<string, Credential | undefined>;
  /** The node refused its token. */
  onRefused(node: string): void;
  /** The node could not be reached through the proxy, or the request timed out. */
  onUnreachable(node: string): void;
}

const noSession: SessionHooks = {
  credentials: () => ({}),
  onRefused: () => undefined,
  onUnreachable: () => undefined,
};

let hooks: SessionHooks = noSession;

export function installSessionHooks(next: SessionHooks): void {
  hooks = next;
}

export function sessionHooks(): SessionHooks {
  return hooks;
}
