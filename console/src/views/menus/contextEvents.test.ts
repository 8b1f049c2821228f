import { contextPoint, type ContextEvent } from './contextEvents';

const touchEvent = (type: string, lists: { touches?: unknown[]; changedTouches?: unknown[] }) =>
  Object.assign(new Event(type), { touches: [], changedTouches: [], ...lists }) as ContextEvent;

describe('the point a context menu opens at', () => {
  it.each([
    ['a right click', new MouseEvent('contextmenu', { clientX: 120, clientY: 80 }), { x: 120, y: 80 }],
    ['a touch still on the screen', touchEvent('touchstart', { touches: [{ clientX: 30, clientY: 40 }] }), { x: 30, y: 40 }],
    ['a touch that has ended', touchEvent('touchend', { changedTouches: [{ clientX: 31, clientY: 42 }] }), { x: 31, y: 42 }],
  ])('%s', (_case, event, point) => {
    expect(contextPoint(event)).toEqual(point);
  });

  it.each([
    ['a key', new KeyboardEvent('keydown', { key: 'ContextMenu' }), 'Invalid event occurred: keydown'],
    ['a focus change', new FocusEvent('focus'), 'Invalid event occurred: focus'],
    ['a touch without a point', touchEvent('touchcancel', {}), 'Invalid event occurred: touchcancel'],
  ])('refuses %s', (_case, event, message) => {
    expect(() => contextPoint(event)).toThrow(message);
  });
});
