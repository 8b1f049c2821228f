import { fireEvent, screen, waitFor } from '@testing-library/react';
import { clusterRoutes, installFakeNodes, type FakeAnswer } from '../../test/fakeNodes';
import { renderWithApp } from '../../test/renderWithApp';
import { SignInForm } from './SignInForm';

let restore: () => void = () => undefined;
afterEach(() => restore());

function fillAndSubmit(username: string, password: string) {
  fireEvent.change(screen.getByLabelText('User'), { target: { value: username } });
  fireEvent.change(screen.getByLabelText('Password'), { target: { value: password } });
  fireEvent.click(screen.getByRole('button', { name: 'Sign in' }));
}

describe('sign-in form', () => {
  it.each<[string, FakeAnswer, string]>([
    ['a refused password', { status: 401, statusText: 'Unauthorized', data: { message: 'Authentication failed.' } },
      'Authentication failed. Incorrect user name, password, or user group.'],
    ['an unreachable node', { status: 502, statusText: 'Bad Gateway', data: '' }, 'Failed to connect to Quorvane REST API server.'],
    ['an unreachable console server', { fail: 'network' }, 'Network Error.'],
    ['an unexpected answer', { status: 418, statusText: "I'm a teapot", data: { message: 'short and stout' } },
      'Unknown error. Please contact support. message: short and stout'],
  ])('shows the right text for %s', async (_name, answer, text) => {
    restore = installFakeNodes(() => answer).restore;
    const onSuccess = vi.fn();
    renderWithApp(<SignInForm onSuccess={onSuccess} />);
    fillAndSubmit('admin', 'wrong');
    await waitFor(() => expect(document.getElementById('signInError')?.textContent).toBe(text));
    expect(onSuccess).not.toHaveBeenCalled();
  });

  it('says why and stays signed out when the first server\'s host name cannot be read', async () => {
    restore = installFakeNodes(clusterRoutes({ localhost: { uname: 'node1', unameFails: true } })).restore;
    const onSuccess = vi.fn();
    const { store } = renderWithApp(<SignInForm onSuccess={onSuccess} />);
    fillAndSubmit('admin', 'admin');
    await waitFor(() => expect(document.getElementById('signInError')?.textContent).toBe('Failed to fetch the host name of the server.'));
    expect(onSuccess).not.toHaveBeenCalled();
    expect(store.getState().user.credentials).toEqual({});
  });

  it('keeps the button disabled until both fields are filled', () => {
    renderWithApp(<SignInForm onSuccess={() => undefined} />);
    const button = screen.getByRole('button', { name: 'Sign in' });
    expect(button).toHaveProperty('disabled', true);
    fireEvent.change(screen.getByLabelText('User'), { target: { value: 'admin' } });
    expect(button).toHaveProperty('disabled', true);
    fireEvent.change(screen.getByLabelText('Password'), { target: { value: 'x' } });
    expect(button).toHaveProperty('disabled', false);
  });

  it('starts with "Keep me signed in" ticked when the stored flag says so', () => {
    localStorage.setItem('keepSignIn', JSON.stringify({ expire: Date.now() + 60_000, value: 'true' }));
    renderWithApp(<SignInForm onSuccess={() => undefined} />);
    expect(screen.getByLabelText('Keep me signed in')).toHaveProperty('checked', true);
    localStorage.clear();
  });
});
