import { act, renderHook } from '@testing-library/react';
import type { ReactNode } from 'react';
import { Provider } from 'react-redux';
import { BaseKitDescriptor } from '../../kits/BaseKitDescriptor';
import { clearKitRegistry, registerKit } from '../../kits/registry';
import { twoServerCluster } from '../test/clusterFixture';
import type { KitExtendComponents } from '../kitform/types';
import { extendFormValueSelector } from './extendSlice';
import { setDefaultKitExtendFormValues } from './extendThunks';
import { RELATED_FIELD_DELAY_MS, useExtendKitEntryActions } from './kitEntryAccessors';

afterEach(() => {
  clearKitRegistry();
  vi.useRealTimers();
});

describe('kit entry accessors', () => {
  it('asks for related fields once, 500 ms after the last change of a field', async () => {
    vi.useFakeTimers();
    const asked: string[] = [];
    class Kit extends BaseKitDescriptor {
      getId() { return { arkApp: 'gen', arkType: 'app' }; }
      getKitExtendComponents(): KitExtendComponents {
        const base = super.getKitExtendComponents();
        return { ...base, advanced: { ...base.advanced, getUpdatedRelatedFields: async (_s, _t, entry, field) => {
          asked.push(`${field}=${String(entry.ip)}`);
          return { netmask: '255.255.0.0' };
        } } };
      }
    }
    registerKit(new Kit());
    const store = twoServerCluster();
    store.dispatch(setDefaultKitExtendFormValues.fulfilled(
      { web: { arkId: { arkApp: 'gen', arkType: 'app' }, templateTag: 'web', errors: {}, targetTag: 'web', ip: '' } }, 'r', {} as never,
    ));
    const wrapper = ({ children }: { children: ReactNode }) => <Provider store={store}>{children}</Provider>;
    const { result } = renderHook(() => useExtendKitEntryActions('web'), { wrapper });
    for (const ip of ['1', '10', '10.0.0.1']) {
      act(() => {
        result.current.setFields({ ip });
        result.current.relatedFieldChanged('ip');
      });
      await act(async () => { await vi.advanceTimersByTimeAsync(RELATED_FIELD_DELAY_MS - 100); });
    }
    expect(asked).toEqual([]);
    await act(async () => { await vi.advanceTimersByTimeAsync(100); });
    expect(asked).toEqual(['ip=10.0.0.1']);
    expect(extendFormValueSelector(store.getState()).tagToKitFormValue.web.netmask).toBe('255.255.0.0');
  });
});
