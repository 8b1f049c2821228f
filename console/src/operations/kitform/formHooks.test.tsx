import { act, fireEvent, renderHook, screen } from '@testing-library/react';
import type { ReactNode } from 'react';
import { Provider } from 'react-redux';
import { uiActions } from '../../core/shell/uiSlice';
import { createAppStore } from '../../core/store/store';
import { renderWithApp } from '../../test/renderWithApp';
import { createFormStateSelector } from './createFormSlice';
import { useCommittedText } from './useCommittedText';
import { useDependentFieldUpdater } from './useDependentFieldUpdater';

describe('dependent-field updater', () => {
  it('aborts the running update of the same field and merges only the newer answer', async () => {
    const store = createAppStore();
    store.dispatch(uiActions.setResourceCreateForm({ server: 'n1' }));
    const wrapper = ({ children }: { children: ReactNode }) => <Provider store={store}>{children}</Provider>;
    const { result } = renderHook(() => useDependentFieldUpdater(), { wrapper });
    const signals: AbortSignal[] = [];
    const releases: (() => void)[] = [];
    const update = (field: string, value: string) => (signal: AbortSignal) => new Promise<{ formValue: Record<string, unknown> }>((resolve) => {
      signals.push(signal);
      releases.push(() => resolve({ formValue: { [field]: value } }));
    });
    let first!: ReturnType<typeof result.current>;
    let second!: ReturnType<typeof result.current>;
    let other!: ReturnType<typeof result.current>;
    act(() => {
      first = result.current(update('netmask', 'old'), 'netmask');
      other = result.current(update('device', 'eth0'), 'device');
      second = result.current(update('netmask', 'new'), 'netmask');
    });
    expect(signals.map((s) => s.aborted)).toEqual([true, false, false]);
    await act(async () => {
      releases.forEach((release) => release());
      await Promise.allSettled([first.done, second.done, other.done]);
    });
    expect(createFormStateSelector(store.getState()).formValue).toEqual({ device: 'eth0', netmask: 'new' });
    expect(createFormStateSelector(store.getState()).loading).toBe(0);
  });
});

function CommittedField({ onCommit }: { onCommit: (value: string) => void }) {
  const field = useCommittedText('10.0.0.1', onCommit);
  return <input aria-label="address" {...field} />;
}

describe('committed text', () => {
  it('keeps typing local, raises formChanged, and commits on Enter or blur', () => {
    const onCommit = vi.fn();
    const { store } = renderWithApp(<CommittedField onCommit={onCommit} />);
    const input = screen.getByLabelText('address');
    fireEvent.change(input, { target: { value: '10.0.0.2' } });
    expect(createFormStateSelector(store.getState()).formChanged).toBe(true);
    expect(onCommit).not.toHaveBeenCalled();
    fireEvent.keyDown(input, { key: 'Enter' });
    expect(onCommit).toHaveBeenCalledWith('10.0.0.2');
    expect(createFormStateSelector(store.getState()).formChanged).toBe(false);
    fireEvent.change(input, { target: { value: '10.0.0.3' } });
    fireEvent.blur(input);
    expect(onCommit).toHaveBeenLastCalledWith('10.0.0.3');
  });
});
