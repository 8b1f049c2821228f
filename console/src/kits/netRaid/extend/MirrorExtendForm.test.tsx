import { fireEvent, screen } from '@testing-library/react';
import { createAppStore } from '../../../core/store/store';
import { extendActions, extendFormValueSelector } from '../../../operations/extend/extendSlice';
import { setDefaultKitExtendFormValues } from '../../../operations/extend/extendThunks';
import type { KitExtendFormValue } from '../../../operations/kitform/types';
import { renderWithApp } from '../../../test/renderWithApp';
import { MirrorExtendForm } from './MirrorExtendForm';

const path = (server: string) => `${server === 'node1' ? '10.1.2.11' : '10.1.2.12'}/10.1.2.14`;

function entryFor(servers: string[], types: string[]): KitExtendFormValue {
  return {
    arkId: { arkApp: 'scsi', arkType: 'netraid' }, templateTag: 'datarep-web', errors: {}, targetTag: 'datarep-web',
    bitmap: '/opt/quorvane/bitmap_datarep-web', device: '/dev/sdc (50.0 GB)',
    replication_info: Object.fromEntries(servers.map((s) => [s, { replication_path: path(s), async: 'synchronous' }])),
    choices: { device: ['/dev/sdc (50.0 GB)'], replication_path: Object.fromEntries(servers.map((s) => [s, [path(s)]])), async: types } as never,
  };
}

function renderForm(entry: KitExtendFormValue) {
  const store = createAppStore();
  store.dispatch(extendActions.setExtendTargetServer('node4'));
  store.dispatch(setDefaultKitExtendFormValues.fulfilled({ 'datarep-web': entry }, 'r', {} as never));
  renderWithApp(<MirrorExtendForm templateTag="datarep-web" />, store);
  return () => extendFormValueSelector(store.getState()).tagToKitFormValue['datarep-web'];
}

describe('mirror extend form', () => {
  it.each([
    ['one holding server: its rows stand in the form', ['node1'], []],
    ['a mirror with two targets: a panel per holding server', ['node1', 'node2', 'node3'],
      ['Replication info: node1 to node4', 'Replication info: node2 to node4', 'Replication info: node3 to node4']],
  ])('%s', (_name, servers, titles) => {
    renderForm(entryFor(servers, ['synchronous', 'asynchronous']));
    expect([...document.querySelectorAll('.netraidReplicationPanel')].map((p) => p.querySelector('[id$="-title"]')?.textContent)).toEqual(titles);
    expect(document.querySelectorAll('[id$="-path"][role="combobox"]')).toHaveLength(servers.length);
  });

  it.each([
    [['synchronous'], true],
    [['synchronous', 'asynchronous'], false],
  ])('offered types %j lock the toggle: %s', (types, locked) => {
    renderForm(entryFor(['node1'], types));
    expect((screen.getByRole('button', { name: 'Synchronous' }) as HTMLButtonElement).disabled).toBe(locked);
  });

  it('requires an emptied tag or bitmap, and clears the error once refilled', () => {
    const entry = renderForm(entryFor(['node1'], ['synchronous', 'asynchronous']));
    const tag = document.getElementById('netraidExtend-datarep-web-tag') as HTMLInputElement;
    fireEvent.change(tag, { target: { value: '  ' } });
    expect(entry().errors.targetTag).toEqual([{ id: 'ValueIsRequired' }]);
    expect(screen.getByText('This value is required.')).toBeTruthy();
    fireEvent.change(tag, { target: { value: ' datarep-copy ' } });
    expect(entry()).toMatchObject({ targetTag: 'datarep-copy', errors: {} });
    fireEvent.change(document.getElementById('netraidExtend-datarep-web-bitmap') as HTMLInputElement, { target: { value: '' } });
    expect(entry().errors.bitmap).toEqual([{ id: 'ValueIsRequired' }]);
  });
});
