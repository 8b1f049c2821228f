// Contrast of colours as WCAG 2.1 measures it, and the smallest change of a colour that reaches a
// given contrast while keeping its hue.
import { blend, darken, decomposeColor, lighten, rgbToHex } from '@mui/system/colorManipulator';

/** Text needs this much against its background, icons and other graphics that tell a state this much. */
export const TEXT_CONTRAST = 4.5;
export const GRAPHIC_CONTRAST = 3;

function channel(value: number): number {
  const v = value / 255;
  return v <= 0.04045 ? v / 12.92 : ((v + 0.055) / 1.055) ** 2.4;
}

/** Relative luminance of an opaque colour, unrounded. */
export function luminance(colour: string): number {
  const [r, g, b] = decomposeColor(colour).values;
  return 0.2126 * channel(r) + 0.7152 * channel(g) + 0.0722 * channel(b);
}

export function contrast(a: string, b: string): number {
  const [high, low] = [luminance(a), luminance(b)].sort((x, y) => y - x);
  return (high + 0.05) / (low + 0.05);
}

/** The opaque colour seen where `colour` (possibly translucent) lies on `background`. */
export function flatten(colour: string, background: string): string {
  const { type, values } = decomposeColor(colour);
  if (!type.endsWith('a')) return colour.startsWith('#') ? colour.toUpperCase() : rgbToHex(colour).toUpperCase();
  const opaque = `rgb(${values[0]}, ${values[1]}, ${values[2]})`;
  return rgbToHex(blend(background, opaque, Number(values[3]))).toUpperCase();
}

/** The colour seen where `colour` at `opacity` covers `background`. */
export function overlay(background: string, colour: string, opacity: number): string {
  return rgbToHex(blend(background, colour, opacity)).toUpperCase();
}

/** Whether light text and graphics, rather than dark ones, stand out on this background. */
export function isDark(background: string): boolean {
  return contrast('#FFFFFF', background) > contrast('#000000', background);
}

const worst = (colour: string, backgrounds: string[]) => Math.min(...backgrounds.map((bg) => contrast(colour, bg)));

/**
 * The colour itself when it reaches `ratio` against every background; otherwise the colour moved
 * toward black (on light backgrounds) or white (on dark ones) by the smallest step that does. Both
 * moves scale every channel's distance to black or white alike, so the hue stays.
 */
export function reachContrast(colour: string, backgrounds: string[], ratio: number): string {
  const hex = flatten(colour, backgrounds[0]);
  if (worst(hex, backgrounds) >= ratio) return hex;
  const move = isDark(backgrounds[0]) ? lighten : darken;
  let [low, high] = [0, 1];
  for (let step = 0; step < 24; step += 1) {
    const middle = (low + high) / 2;
    if (worst(rgbToHex(move(hex, middle)), backgrounds) >= ratio) high = middle;
    else low = middle;
  }
  return rgbToHex(move(hex, high)).toUpperCase();
}

/** The text colour when it reaches 4.5:1 on the background, otherwise black or white, whichever stands out more. */
export function readableOn(background: string, text: string): string {
  if (contrast(flatten(text, background), background) >= TEXT_CONTRAST) return text;
  return isDark(background) ? '#FFFFFF' : '#000000';
}
