// Cuts a /qdb/status answer into the texts the page parses: its server list, and its resources in
// parts of about a given size. Only the answer's outline is scanned; the resources themselves stay
// text, so the worker does no parsing of its own and the page never parses one long answer at once.

export interface SplitAnswer {
  /** JSON texts of arrays that together hold every resource, in order. */
  parts: string[];
  /** JSON text of the server list ("[]" when the answer has none). */
  systems: string;
}

const QUOTE = 34;
const BACKSLASH = 92;
const COMMA = 44;
const COLON = 58;
const OPEN_BRACE = 123;
const CLOSE_BRACE = 125;
const OPEN_BRACKET = 91;
const CLOSE_BRACKET = 93;

const isSpace = (code: number) => code === 32 || code === 10 || code === 13 || code === 9;

/** Thrown when the outline is not the expected one; the caller then parses the answer whole. */
class Unexpected extends Error {}

class Scanner {
  at = 0;

  constructor(readonly text: string) {}

  space() {
    const { text } = this;
    while (this.at < text.length && isSpace(text.charCodeAt(this.at))) this.at += 1;
  }

  expect(code: number) {
    this.space();
    if (this.text.charCodeAt(this.at) !== code) throw new Unexpected();
    this.at += 1;
  }

  /** Passes a string; `at` is on its opening quote. */
  string() {
    const { text } = this;
    let from = this.at + 1;
    for (;;) {
      const quote = text.indexOf('"', from);
      if (quote < 0) throw new Unexpected();
      let slashes = 0;
      while (text.charCodeAt(quote - 1 - slashes) === BACKSLASH) slashes += 1;
      from = quote + 1;
      if (slashes % 2 === 0) break;
    }
    this.at = from;
  }

  /** Passes one value of any kind; its contents are checked by whoever parses it later. */
  value() {
    this.space();
    const { text } = this;
    const first = text.charCodeAt(this.at);
    if (first === QUOTE) {
      this.string();
      return;
    }
    if (first === OPEN_BRACE || first === OPEN_BRACKET) {
      let depth = 0;
      while (this.at < text.length) {
        const code = text.charCodeAt(this.at);
        if (code === QUOTE) {
          this.string();
          continue;
        }
        this.at += 1;
        if (code === OPEN_BRACE || code === OPEN_BRACKET) depth += 1;
        else if ((code === CLOSE_BRACE || code === CLOSE_BRACKET) && --depth === 0) return;
      }
      throw new Unexpected();
    }
    // A number or a literal: up to the next separator.
    const start = this.at;
    while (this.at < text.length) {
      const code = text.charCodeAt(this.at);
      if (code === COMMA || code === CLOSE_BRACE || code === CLOSE_BRACKET || isSpace(code)) break;
      this.at += 1;
    }
    if (this.at === start) throw new Unexpected();
  }

  /** The element spans of the array that starts here. */
  elements(): [number, number][] {
    this.expect(OPEN_BRACKET);
    const spans: [number, number][] = [];
    this.space();
    if (this.text.charCodeAt(this.at) === CLOSE_BRACKET) {
      this.at += 1;
      return spans;
    }
    for (;;) {
      this.space();
      const start = this.at;
      this.value();
      spans.push([start, this.at]);
      this.space();
      const next = this.text.charCodeAt(this.at);
      this.at += 1;
      if (next === CLOSE_BRACKET) return spans;
      if (next !== COMMA) throw new Unexpected();
    }
  }
}

/**
 * About how many resources go in one part: a power of two, so that an answer that changes a little
 * is cut in the same places as the one before.
 */
function resourcesPerPart(spans: [number, number][], partChars: number): number {
  if (spans.length === 0) return 1;
  const average = (spans[spans.length - 1][1] - spans[0][0]) / spans.length;
  const wanted = Math.max(1, partChars / Math.max(1, average));
  return 2 ** Math.floor(Math.log2(wanted));
}

/**
 * The answer's parts, or undefined when it is not an object whose resources and servers are each
 * given once, as arrays (the caller then parses the answer whole).
 */
export function splitStatusAnswer(text: string, partChars: number): SplitAnswer | undefined {
  const scanner = new Scanner(text);
  let resources: [number, number][] | undefined;
  let systems: string | undefined;
  try {
    scanner.expect(OPEN_BRACE);
    scanner.space();
    if (text.charCodeAt(scanner.at) === CLOSE_BRACE) scanner.at += 1;
    else {
      for (;;) {
        scanner.space();
        if (text.charCodeAt(scanner.at) !== QUOTE) return undefined;
        const keyStart = scanner.at;
        scanner.string();
        const key = JSON.parse(text.slice(keyStart, scanner.at)) as string;
        scanner.expect(COLON);
        scanner.space();
        const valueStart = scanner.at;
        if (key === 'resources') {
          if (resources) return undefined;
          resources = scanner.elements();
        } else {
          scanner.value();
          if (key === 'systems') {
            if (systems !== undefined || text.charCodeAt(valueStart) !== OPEN_BRACKET) return undefined;
            systems = text.slice(valueStart, scanner.at);
          }
        }
        scanner.space();
        const next = text.charCodeAt(scanner.at);
        scanner.at += 1;
        if (next === CLOSE_BRACE) break;
        if (next !== COMMA) return undefined;
      }
    }
    scanner.space();
    if (scanner.at !== text.length) return undefined;
  } catch (failure) {
    if (failure instanceof Unexpected || failure instanceof SyntaxError) return undefined;
    throw failure;
  }

  const spans = resources ?? [];
  const perPart = resourcesPerPart(spans, partChars);
  const parts: string[] = [];
  for (let first = 0; first < spans.length; first += perPart) {
    const last = Math.min(spans.length, first + perPart) - 1;
    parts.push(`[${text.slice(spans[first][0], spans[last][1])}]`);
  }
  return { parts, systems: systems ?? '[]' };
}
