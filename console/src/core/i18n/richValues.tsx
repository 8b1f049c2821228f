// Values every message display gets, so any message may use bold, lists, line breaks and < >.
import { createElement, type ReactNode } from 'react';

const wrap = (tag: string) => (chunks: ReactNode[]) => createElement(tag, null, ...chunks);

export const richValues = {
  b: wrap('b'),
  ul: wrap('ul'),
  ol: wrap('ol'),
  li: wrap('li'),
  br: createElement('br'),
  lt: '<',
  gt: '>',
};

const join = (chunks: unknown[]) => chunks.join('');

/** The same values for plain-text messages: markup dropped, line breaks as line feeds. */
export const textValues = {
  b: join,
  ul: join,
  ol: join,
  li: (chunks: unknown[]) => `${join(chunks)}\n`,
  br: '\n',
  lt: '<',
  gt: '>',
};
