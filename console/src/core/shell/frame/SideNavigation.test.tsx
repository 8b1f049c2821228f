import { act } from '@testing-library/react';
import { renderWithApp } from '../../../test/renderWithApp';
import { setSignInProgress, setTokenAndRole } from '../../auth/userActions';
import { addOnlySystemNameFirst } from '../../store/qv/qvActions';
import { createAppStore } from '../../store/store';
import { SideNavigation } from './SideNavigation';

function clusterOf(roles: Record<string, number>) {
  const store = createAppStore();
  store.dispatch(addOnlySystemNameFirst({ server: 'a', names: Object.keys(roles), stopped: false }));
  for (const [server, role] of Object.entries(roles)) store.dispatch(setTokenAndRole({ server, token: 't', role }));
  return store;
}

const marks = () => [
  document.getElementById('signInStatusErrorMark') !== null,
  document.getElementById('signInStatusWarningMark') !== null,
];

describe('side navigation', () => {
  it.each([
    ['all signed in with one role', { a: 1, b: 1 }, undefined, [false, false]],
    ['roles that differ', { a: 1, b: 3 }, undefined, [false, true]],
    ['a refused server', { a: 1, b: 1 }, 'AuthFailed', [true, false]],
    ['an unreachable server, roles differing too', { a: 1, b: 2 }, 'ConnectionError', [true, false]],
  ] as const)('marks the sign-in status for %s', (_name, roles, progressOfB, expected) => {
    const store = clusterOf(roles);
    if (progressOfB) store.dispatch(setSignInProgress({ server: 'b', progress: progressOfB }));
    renderWithApp(<SideNavigation wide />, store);
    expect(marks()).toEqual(expected);
  });

  it('has no communication path entry in the single-server edition', () => {
    const store = createAppStore();
    renderWithApp(<SideNavigation wide />, store);
    expect(document.getElementById('navCommunicationPath')).not.toBeNull();
    act(() => {
      store.dispatch({ type: 'qv/fetchQVInfo/fulfilled', payload: { qvname: 'Quorvane Solo Edition for Linux' }, meta: { arg: 'a' } });
    });
    expect(document.getElementById('navCommunicationPath')).toBeNull();
    expect(document.getElementById('navServerProperties')).not.toBeNull();
  });

  it.each([
    ['/server/properties/node1', ['navServerProperties']],
    ['/resource/properties/node1/ip-1', ['navResourceProperties']],
    ['/logs/node2', ['navLogs']],
    ['/', []],
  ])('marks the entries whose target begins %s', (route, selected) => {
    renderWithApp(<SideNavigation wide />, createAppStore(), route);
    expect([...document.querySelectorAll('#sideNavigation .Mui-selected')].map((e) => e.id)).toEqual(selected);
  });
});
