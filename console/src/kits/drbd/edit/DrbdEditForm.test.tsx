import { fireEvent } from '@testing-library/react';
import { useState } from 'react';
import { addError } from '../../../core/notifications/notificationsSlice';
import { createAppStore } from '../../../core/store/store';
import { renderWithApp } from '../../../test/renderWithApp';
import type { PropertyValues } from '../../../operations/kitform/types';
import DrbdEditForm from './DrbdEditForm';

const byId = (id: string) => document.getElementById(id) as HTMLInputElement;
let latest: PropertyValues = {};

function Host() {
  const [values, setValues] = useState<PropertyValues>({});
  latest = values;
  return <DrbdEditForm server="n1" tag="d" inputValues={values} originalValues={{}} constraints={{}} setInputValues={setValues} />;
}

describe('DRBD edit form', () => {
  it('starts at 0 MB/s, refuses sign and decimal keys, and warns under both limits when the maximum is not above the minimum', () => {
    renderWithApp(<Host />);
    expect(latest).toMatchObject({ switchback: 'INTELLIGENT', resync_speed_max: { value: 0, unit: 'M' } });
    for (const key of ['-', '.', 'e', 'E']) {
      const event = new KeyboardEvent('keydown', { key, bubbles: true, cancelable: true });
      byId('drbdEdit_resync_rate').dispatchEvent(event);
      expect(event.defaultPrevented).toBe(true);
    }
    fireEvent.change(byId('drbdEdit_resync_speed_max'), { target: { value: '1' } });
    fireEvent.click(byId('drbdEdit_resync_speed_min_unitK'));
    fireEvent.change(byId('drbdEdit_resync_speed_min'), { target: { value: '500' } });
    expect(latest.resync_speed_min).toEqual({ value: 500, unit: 'K' });
    // 1 MB/s is 1,024 KB/s: above 500 KB/s, so no warning.
    expect(document.body.textContent).not.toContain('must be greater');
    fireEvent.change(byId('drbdEdit_resync_speed_min'), { target: { value: '2000' } });
    expect(document.body.textContent).toContain('The maximum speed limit must be greater than the minimum speed limit.');
    expect(document.body.textContent).toContain('The minimum speed limit must be less than the maximum speed limit.');
  });

  it('disables the number fields while an error is shown', () => {
    const store = createAppStore();
    store.dispatch(addError({ name: 'CommonApiFailed', message: 'down', node: 'n1' }));
    renderWithApp(<Host />, store);
    expect(byId('drbdEdit_resync_rate').disabled).toBe(true);
  });
});
