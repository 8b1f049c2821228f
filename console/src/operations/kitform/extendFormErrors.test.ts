import { createNextState as produce } from '@reduxjs/toolkit';
import {
  clearFieldErrors, duplicateTargetTagGroups, setFieldError, setKitEntry, type ExtendErrorState,
} from './extendFormErrors';
import type { KitExtendFormValue } from './types';

const entry = (templateTag: string, targetTag: string, errors: KitExtendFormValue['errors'] = {}): KitExtendFormValue => ({
  arkId: { arkApp: 'gen', arkType: 'app' }, templateTag, targetTag, errors,
});
const dup = [{ id: 'DuplicateValues' }];

/** Three entries a, b, c; a and b clash on targetTag, and all three on device in a second group. */
function clashing(): ExtendErrorState {
  return {
    tagToKitFormValue: {
      a: entry('a', 'x', { targetTag: dup, device: dup }),
      b: entry('b', 'x', { targetTag: dup, device: dup }),
      c: entry('c', 'y', { device: dup }),
    },
    crossErrorGroups: [{ a: 'targetTag', b: 'targetTag' }, { a: 'device', b: 'device', c: 'device' }],
    errorMessage: 'ValidationInvalid',
  };
}

describe('extend form errors', () => {
  it('dissolves a two-member group when one member changes, clearing the other member too', () => {
    const next = produce(clashing(), (draft) => setKitEntry(draft, 'a', { targetTag: 'z' }));
    expect(next.tagToKitFormValue.a).toMatchObject({ targetTag: 'z', errors: { device: dup } });
    expect(next.tagToKitFormValue.b.errors).toEqual({ device: dup });
    expect(next.crossErrorGroups).toEqual([{ a: 'device', b: 'device', c: 'device' }]);
    expect(next.errorMessage).toBe('ValidationInvalid');
  });

  it('in a three-member group only the changed member leaves', () => {
    const next = produce(clashing(), (draft) => setKitEntry(draft, 'c', { device: '/dev/sdb' }));
    expect(next.crossErrorGroups[1]).toEqual({ a: 'device', b: 'device' });
    expect(next.tagToKitFormValue.c.errors).toEqual({});
    expect(next.tagToKitFormValue.a.errors.device).toEqual(dup);
  });

  it('clears the overall message when the last group goes', () => {
    const next = produce(clashing(), (draft) => {
      clearFieldErrors(draft, 'a', ['targetTag', 'device']);
      clearFieldErrors(draft, 'b', ['device']);
    });
    expect(next.crossErrorGroups).toEqual([]);
    expect(next.errorMessage).toBeUndefined();
    expect(next.tagToKitFormValue.b.errors).toEqual({});
    expect(next.tagToKitFormValue.c.errors).toEqual({}); // the group b-c was dissolved with it
  });

  it('sets one field error as the single entry of its list', () => {
    const next = produce(clashing(), (draft) => setFieldError(draft, 'c', 'device', { id: 'ValueIsRequired' }));
    expect(next.tagToKitFormValue.c.errors.device).toEqual([{ id: 'ValueIsRequired' }]);
  });

  it('groups equal target tags, the empty value included', () => {
    const entries = { a: entry('a', 'x'), b: entry('b', 'x'), c: entry('c', ''), d: entry('d', ''), e: entry('e', 'y') };
    expect(duplicateTargetTagGroups(['a', 'b', 'c', 'd', 'e'], entries)).toEqual([
      { a: 'targetTag', b: 'targetTag' }, { c: 'targetTag', d: 'targetTag' },
    ]);
  });
});
