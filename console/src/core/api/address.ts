// Where requests for a node go: the console server's own address under /qvapi/{node}/.

export interface PageLocation {
  protocol?: string;
  hostname: string;
  port?: string;
}

/** Base address for node; the node name is inserted unchanged, never encoded. */
export function baseAddress(node: string | undefined, page: PageLocation = window.location): string {
  const scheme = page.protocol ? page.protocol : 'https:';
  const target = node ?? page.hostname;
  return `${scheme}//${page.hostname}:${page.port ?? ''}/qvapi/${target}/`;
}

/** Appends a request path to a base with exactly one slash between them. */
export function joinPath(base: string, path: string): string {
  return `${base.replace(/\/+$/, '')}/${path.replace(/^\/+/, '')}`;
}
