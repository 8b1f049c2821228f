// Reads the payload of a node's token (user name and expiry); the signature is never checked here.

export interface TokenPayload {
  username?: string;
  exp?: number;
}

function decodeBase64Url(part: string): string {
  const base64 = part.replace(/-/g, '+').replace(/_/g, '/');
  const padded = base64 + '='.repeat((4 - (base64.length % 4)) % 4);
  const bytes = Uint8Array.from(atob(padded), (c) => c.charCodeAt(0));
  return new TextDecoder().decode(bytes);
}

/** The payload, or undefined when the token cannot be decoded. */
export function decodeTokenPayload(token: string | null | undefined): TokenPayload | undefined {
  if (!token) return undefined;
  const parts = token.split('.');
  if (parts.length < 3 || !parts[1]) return undefined;
  try {
    const payload = JSON.parse(decodeBase64Url(parts[1])) as unknown;
    return payload && typeof payload === 'object' ? (payload as TokenPayload) : undefined;
  } catch {
    return undefined;
  }
}
