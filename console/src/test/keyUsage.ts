// Which catalog keys the console's code can reach: a key named as a literal text (or read as a
// member of the catalog), or one that a composing template (`Drbd${action}Confirm`, with a
// choice between two texts inside) or concatenation ('RollupStatus' + status) can build.
// Used by the dead-key test; not part of the console.
import { readFileSync, readdirSync, statSync } from 'node:fs';
import { join } from 'node:path';
import ts from 'typescript';

export interface KeyUsage {
  literals: Set<string>;
  /** One per composing expression, with the file it stands in. */
  composers: { pattern: RegExp; source: string; file: string }[];
}

// A composed part is a key fragment; fixed parts shorter than this say too little to count.
const PIECE = '[A-Za-z0-9_]*';
const MIN_FIXED_LETTERS = 3;

export function sourceFiles(dir: string): string[] {
  return readdirSync(dir).flatMap((name) => {
    const path = join(dir, name);
    if (statSync(path).isDirectory()) return name === 'locales' || name === 'test' ? [] : sourceFiles(path);
    return /\.tsx?$/.test(name) && !/\.test\.tsx?$/.test(name) ? [path] : [];
  });
}

function escape(text: string): string {
  return text.replace(/[.*+?^${}()|[\]\\]/g, '\\$&');
}

/** One piece of a composed key: fixed text, one of a few texts, or anything. */
type Piece = string | string[] | null;

const letters = (text: string) => text.replace(/[^A-Za-z]/g, '').length;
const isKeyText = (text: string) => /^[A-Za-z0-9_]*$/.test(text);

/** A pattern from the pieces; null when the fixed pieces say too little or cannot be part of a key. */
function composer(pieces: Piece[]): RegExp | null {
  const known = pieces.reduce<number>((sum, piece) => (
    piece === null ? sum : sum + (typeof piece === 'string' ? letters(piece) : Math.min(...piece.map(letters)))
  ), 0);
  const texts = pieces.flatMap((piece) => (piece === null ? [] : typeof piece === 'string' ? [piece] : piece));
  if (known < MIN_FIXED_LETTERS || !texts.every(isKeyText)) return null;
  const body = pieces.map((piece) => (
    piece === null ? PIECE : typeof piece === 'string' ? escape(piece) : `(?:${piece.map(escape).join('|')})`
  ));
  return new RegExp(`^${body.join('')}$`);
}

function isText(node: ts.Node): node is ts.StringLiteral | ts.NoSubstitutionTemplateLiteral {
  return ts.isStringLiteral(node) || ts.isNoSubstitutionTemplateLiteral(node);
}

/** What an inserted expression contributes: its text, the texts of a choice between two, or anything. */
function pieceOf(node: ts.Expression): Piece {
  if (ts.isParenthesizedExpression(node)) return pieceOf(node.expression);
  if (isText(node)) return node.text;
  if (ts.isConditionalExpression(node)) {
    const [whenTrue, whenFalse] = [pieceOf(node.whenTrue), pieceOf(node.whenFalse)];
    if (typeof whenTrue === 'string' && typeof whenFalse === 'string') return [whenTrue, whenFalse];
  }
  return null;
}

// Attributes and members that hold element ids, never message keys (but the id of <Message> is its key).
const ID_NAMES = new Set(['id', 'elementId', 'key', 'htmlFor', 'labelId', 'domId', 'aria-labelledby', 'aria-describedby', 'aria-controls']);

/** The expression names an element: the value of an id attribute or member. */
function isElementId(node: ts.Node): boolean {
  const holder = ts.isJsxExpression(node.parent) ? node.parent.parent : node.parent;
  if (ts.isJsxAttribute(holder)) {
    const element = holder.parent.parent;
    const isMessage = (ts.isJsxOpeningElement(element) || ts.isJsxSelfClosingElement(element)) && element.tagName.getText() === 'Message';
    return ID_NAMES.has(holder.name.getText()) && !(isMessage && holder.name.getText() === 'id');
  }
  if (ts.isPropertyAssignment(holder)) return ID_NAMES.has(holder.name.getText());
  return false;
}

const isPlus = (node: ts.Node): node is ts.BinaryExpression => ts.isBinaryExpression(node) && node.operatorToken.kind === ts.SyntaxKind.PlusToken;

/** The operands of a chain of "+", left to right. */
function operands(node: ts.Expression): ts.Expression[] {
  return isPlus(node) ? [...operands(node.left), ...operands(node.right)] : [node];
}

export function keyUsage(root: string): KeyUsage {
  const usage: KeyUsage = { literals: new Set(), composers: [] };
  for (const file of sourceFiles(root)) {
    const text = readFileSync(file, 'utf8');
    const source = ts.createSourceFile(file, text, ts.ScriptTarget.Latest, true, file.endsWith('x') ? ts.ScriptKind.TSX : ts.ScriptKind.TS);
    const add = (pieces: Piece[], node: ts.Node) => {
      if (pieces.every((piece) => typeof piece === 'string')) {
        usage.literals.add(pieces.join(''));
        return;
      }
      const pattern = composer(pieces);
      if (pattern) usage.composers.push({ pattern, source: node.getText(source), file: file.slice(root.length + 1) });
    };
    const visit = (node: ts.Node): void => {
      if (isText(node)) usage.literals.add(node.text);
      else if (ts.isPropertyAccessExpression(node)) usage.literals.add(node.name.text); // catalog.documentUrl
      else if (ts.isTemplateExpression(node) && !isElementId(node)) {
        add([node.head.text, ...node.templateSpans.flatMap((span) => [pieceOf(span.expression), span.literal.text])], node);
      } else if (isPlus(node) && !isPlus(node.parent)) {
        const pieces = operands(node).map(pieceOf);
        if (pieces.some((piece) => piece !== null)) add(pieces, node);
      }
      ts.forEachChild(node, visit);
    };
    visit(source);
  }
  return usage;
}

/** The keys of `keys` that no literal names and no composer can build. */
export function deadKeys(keys: Iterable<string>, usage: KeyUsage): string[] {
  return [...keys].filter((key) => !usage.literals.has(key) && !usage.composers.some(({ pattern }) => pattern.test(key)));
}
