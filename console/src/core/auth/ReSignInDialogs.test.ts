import { openSignInDialogs } from './ReSignInDialogs';

describe('re-authentication dialogs to open', () => {
  it.each([
    ['refused servers', { a: 'Authenticated', b: 'AuthFailed' }, {}, { b: true }],
    ['servers whose dialog stays open', { a: 'Authenticated', b: 'Authenticated' }, { a: true }, { a: true }],
    ['not for unreachable servers', { a: 'ConnectionError' }, {}, {}],
    ['closed dialogs of refused servers open again', { b: 'AuthFailed' }, { b: false }, { b: true }],
  ])('%s', (_name, progress, open, expected) => {
    expect(openSignInDialogs(progress, open)).toEqual(expected);
  });
});
