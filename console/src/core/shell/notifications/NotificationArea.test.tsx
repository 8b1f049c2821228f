import { act, screen } from '@testing-library/react';
import { addError, addFormError } from '../../notifications/notificationsSlice';
import { renderWithApp } from '../../../test/renderWithApp';
import { decrementDialogGlobalOpen, incrementDialogGlobalOpen } from '../uiSlice';
import { NotificationArea } from './NotificationArea';

describe('notification area', () => {
  it('shows a repeated error once, splitting its message into indented lines', () => {
    const { store } = renderWithApp(<NotificationArea />);
    act(() => {
      store.dispatch(addError({ name: 'FetchNetFailed', message: 'first line\nsecond line', node: 'node2' }));
      store.dispatch(addError({ name: 'FetchNetFailed', message: 'first line\nsecond line', node: 'node2' }));
    });
    const entries = document.querySelectorAll('#errorNotification .errorEntry');
    expect(entries).toHaveLength(1);
    expect(entries[0].textContent).toBe('[node2]: Failed to fetch the communication paths.[response]: first linesecond line');
    expect(entries[0].children).toHaveLength(3);
  });

  it('shows form errors only along with other errors', () => {
    const { store } = renderWithApp(<NotificationArea />);
    act(() => {
      store.dispatch(addFormError({ form: 'create', error: { name: 'FetchKitListFailed', message: '', node: 'n1' } }));
    });
    expect(document.getElementById('errorNotification')).toBeNull();
    act(() => {
      store.dispatch(addError({ name: 'NoCatalogEntryFailed', message: '', node: 'n1' }));
    });
    expect(document.querySelectorAll('#errorNotification .errorEntry')).toHaveLength(2);
    expect(screen.getByText('[n1]: NoCatalogEntryFailed')).toBeTruthy();
  });

  it('hides errors while a dialog is open and shows them 500 ms after it closes', () => {
    vi.useFakeTimers();
    try {
      const { store } = renderWithApp(<NotificationArea />);
      act(() => {
        store.dispatch(addError({ name: 'FetchLogFailed', message: '', node: 'n1' }));
        store.dispatch(incrementDialogGlobalOpen());
      });
      expect(document.getElementById('errorNotification')).toBeNull();
      act(() => {
        store.dispatch(decrementDialogGlobalOpen());
      });
      act(() => {
        vi.advanceTimersByTime(499);
      });
      expect(document.getElementById('errorNotification')).toBeNull();
      act(() => {
        vi.advanceTimersByTime(1);
      });
      expect(document.getElementById('errorNotification')).not.toBeNull();
    } finally {
      vi.useRealTimers();
    }
  });

  it('lists the servers being signed in', () => {
    const { store } = renderWithApp(<NotificationArea />);
    act(() => {
      store.dispatch({ type: 'user/setSignInProgress', payload: { server: 'node2', progress: 'SigningIn' } });
      store.dispatch({ type: 'user/setSignInProgress', payload: { server: 'node3', progress: 'SigningIn' } });
    });
    expect(document.getElementById('signingInNotification')?.textContent).toContain('node2, node3');
  });
});
