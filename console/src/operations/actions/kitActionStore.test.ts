import { combineReducers, configureStore } from '@reduxjs/toolkit';
import { installFakeNodes } from '../../test/fakeNodes';
import { notificationsReducer } from '../../core/notifications/notificationsSlice';
import { createKitActionStore } from './kitActionStore';

let restore: () => void = () => undefined;
afterEach(() => restore());

function twoStores() {
  const genApp = createKitActionStore('resource_action/gen_app', 'resource_action');
  const sap = createKitActionStore('resource_action/appsuite_sap', 'resource_action');
  const mirror = createKitActionStore('mirror_action');
  const store = configureStore({
    reducer: combineReducers({ genApp: genApp.reducer, sap: sap.reducer, mirror: mirror.reducer, notifications: notificationsReducer }),
  });
  return { store, genApp, sap, mirror };
}

describe('kit action store', () => {
  it.each([
    ['a zero status line', { data: 'updating\n##END#QV#STREAM##\nQvapi-Status-Code: 0\n' }, 'SUCCESS', []],
    ['a non-zero status line', { data: 'updating\nQvapi-Status-Code: 2\n' }, 'FAILED', []],
    ['no status line', { data: 'cut off' }, 'FAILED', []],
    ['an HTTP failure', { status: 500, data: { message: 'boom' } }, 'FAILED', ['CommonApiFailed']],
  ])('ends with %s as %s', async (_name, answer, status, errors) => {
    const fake = installFakeNodes(() => answer);
    restore = fake.restore;
    const { store, genApp } = twoStores();
    await store.dispatch(genApp.executeAction({ server: 'n1', tag: 'app/web', action: 'update_script', requestBody: { script: 'restore' } }) as never);
    expect(fake.sent[0]).toMatchObject({ method: 'POST', path: '/resource/app%3Aweb/action/update_script', body: { script: 'restore' }, timeout: 3_600_000 });
    expect(store.getState().genApp.status).toBe(status);
    expect(store.getState().notifications.error.map((e) => e.name)).toEqual(errors);
    expect(store.getState().genApp.busy).toBe(0);
  });

  it('marks every slice under a shared prefix busy, and no other', () => {
    const { store } = twoStores();
    store.dispatch({ type: 'resource_action/appsuite_sap/loadChoices/pending' });
    expect([store.getState().genApp.busy, store.getState().sap.busy, store.getState().mirror.busy]).toEqual([1, 1, 0]);
    store.dispatch({ type: 'resource_action/appsuite_sap/loadChoices/rejected' });
    expect([store.getState().genApp.busy, store.getState().sap.busy]).toEqual([0, 0]);
  });

  it('names its execute action as the kit asks, and counts it busy under the prefix', () => {
    const mirror = createKitActionStore('mirror_action', 'mirror_action', 'executeMirrorAction');
    expect(mirror.executeAction.typePrefix).toBe('mirror_action/executeMirrorAction');
    const busy = mirror.reducer(undefined, { type: 'mirror_action/executeMirrorAction/pending' });
    expect([busy.busy, busy.status, busy.output]).toEqual([1, 'INPROGRESS', '']);
  });
});
