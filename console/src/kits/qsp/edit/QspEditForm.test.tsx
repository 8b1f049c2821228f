import { fireEvent } from '@testing-library/react';
import { useState } from 'react';
import { createAppStore } from '../../../core/store/store';
import { fetchResourceProperty } from '../../../core/store/qv/qvThunks';
import type { PropertyValues } from '../../../operations/kitform/types';
import { renderWithApp } from '../../../test/renderWithApp';
import QspEditForm from './QspEditForm';

const record = {
  tag: 'qsp-sshd', switchback: 'INTELLIGENT',
  kit_properties: { service: 'sshd', quickCheck: 'Enable', restore_timeout: 60, remove_timeout: 60, quickCheck_timeout: 30, recover_timeout: 0 },
};

function Host() {
  const [input, setInput] = useState<PropertyValues>({});
  return <QspEditForm server="node2" tag="qsp-sshd" inputValues={input} originalValues={{ ...record.kit_properties, quickCheck_timeout: '30', recover_timeout: '0' }} constraints={{}} setInputValues={setInput} />;
}

const field = (name: string) => document.getElementById(`qsp_${name}`) as HTMLInputElement | null;

describe('quick service protection edit form', () => {
  it('starts from the resource, keeps time-outs to digits and hides the monitoring ones while monitoring is off', () => {
    const store = createAppStore();
    store.dispatch({ type: fetchResourceProperty.fulfilled.type, payload: record, meta: { arg: { server: 'node2', tag: 'qsp-sshd' } } });
    renderWithApp(<Host />, store);
    expect(field('restore_timeout')?.value).toBe('60');
    expect(field('quickCheck_timeout')?.value).toBe('30');

    fireEvent.change(field('remove_timeout')!, { target: { value: '000' } });
    expect(field('remove_timeout')?.value).toBe('0');
    fireEvent.change(field('remove_timeout')!, { target: { value: '' } });
    fireEvent.blur(field('remove_timeout')!);
    expect(field('remove_timeout')?.value).toBe('0');

    fireEvent.click(document.getElementById('qspQuickCheckDisable')!);
    expect(field('quickCheck_timeout')).toBeNull();
    expect(field('recover_timeout')).toBeNull();
    fireEvent.click(document.getElementById('qspQuickCheckEnable')!);
    expect(field('quickCheck_timeout')?.value).toBe('30');
  });
});
