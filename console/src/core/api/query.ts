// The query-string forms and the tag encoding used in REST paths.

export type QueryValue = string | number | boolean;
export type QueryObject = Record<string, QueryValue | QueryValue[] | undefined>;

function pairs(query: QueryObject): [string, string][] {
  const result: [string, string][] = [];
  for (const [key, value] of Object.entries(query)) {
    if (value === undefined) continue;
    for (const item of Array.isArray(value) ? value : [value]) result.push([key, String(item)]);
  }
  return result;
}

/**
 * Pairs joined in the caller's order, one pair per array element, each name and value
 * percent-encoded as a URI component, so a value holding "&", "#", "%", "+", "=" or a blank (a
 * password, a path) reaches the node as typed instead of splitting or cutting the query.
 */
export function encodedQuery(query: QueryObject): string {
  return pairs(query)
    .map(([key, value]) => `${encodeURIComponent(key)}=${encodeURIComponent(value)}`)
    .join('&');
}

/**
 * A path with a query string appended. No query (undefined) leaves the path alone; an empty one
 * still appends "?", which some node calls tell apart from no query at all.
 */
export function withQuery(path: string, query: string | undefined): string {
  return query === undefined ? path : `${path}?${query}`;
}

/** A resource tag as it appears in encoded-tag paths: "/" becomes ":", then percent-encoded. */
export function encodeTag(tag: string): string {
  return encodeURIComponent(tag.replace(/\//g, ':'));
}
