// Pages fetched on first use: a failed fetch leaves a retry in the page's place, a retry fetches
// again, and faults other than fetching are not hidden.
import { fireEvent, render, screen, waitFor } from '@testing-library/react';
import { Component, Suspense, type ReactNode } from 'react';
import { renderWithApp } from '../../test/renderWithApp';
import { ChunkLoadError, lazyComponent } from './lazyComponent';
import { PageLoadBoundary } from './PageLoadBoundary';

function Page({ text }: { text: string }) {
  return <p id="page">{text}</p>;
}

const inBoundary = (node: ReactNode) => (
  <PageLoadBoundary>
    <Suspense fallback={<p id="waiting" />}>{node}</Suspense>
  </PageLoadBoundary>
);

describe('lazyComponent', () => {
  it('fetches once, draws with the given props, and draws directly once fetched', async () => {
    const load = vi.fn(async () => ({ Page }));
    const LazyPage = lazyComponent(load, (m) => m.Page);
    const first = render(inBoundary(<LazyPage text="first" />));
    await waitFor(() => expect(document.getElementById('page')?.textContent).toBe('first'));
    first.unmount();
    render(inBoundary(<LazyPage text="second" />));
    expect(document.getElementById('waiting')).toBeNull();
    expect(document.getElementById('page')?.textContent).toBe('second');
    expect(load).toHaveBeenCalledTimes(1);
  });

  it('shares one fetch between preload and drawing', async () => {
    const load = vi.fn(async () => ({ Page }));
    const LazyPage = lazyComponent(load, (m) => m.Page);
    await LazyPage.preload();
    render(inBoundary(<LazyPage text="ready" />));
    expect(document.getElementById('page')?.textContent).toBe('ready');
    expect(load).toHaveBeenCalledTimes(1);
  });

  it('reports a failed fetch in the page place and fetches again on retry', async () => {
    let online = false;
    const load = vi.fn(async () => {
      if (!online) throw new TypeError('Failed to fetch dynamically imported module');
      return { Page };
    });
    const LazyPage = lazyComponent(load, (m) => m.Page);
    const errors = vi.spyOn(console, 'error').mockImplementation(() => undefined);
    try {
      renderWithApp(inBoundary(<LazyPage text="back" />));
      await waitFor(() => expect(document.getElementById('pageLoadFailed')).not.toBeNull());
      expect(document.getElementById('pageLoadFailed')?.textContent).toContain('This page could not be loaded.');
      expect(document.getElementById('pageLoadFailed')?.textContent).toContain('Failed to fetch dynamically imported module');
      const failedFetches = load.mock.calls.length;
      online = true;
      fireEvent.click(screen.getByRole('button', { name: 'Try again' }));
      await waitFor(() => expect(document.getElementById('page')?.textContent).toBe('back'));
      expect(load).toHaveBeenCalledTimes(failedFetches + 1);
    } finally {
      errors.mockRestore();
    }
  });

  it('rejects a failed preload as a ChunkLoadError', async () => {
    const LazyPage = lazyComponent(() => Promise.reject(new Error('gone')), (m: { Page: typeof Page }) => m.Page);
    await expect(LazyPage.preload()).rejects.toBeInstanceOf(ChunkLoadError);
  });
});

class OuterBoundary extends Component<{ children: ReactNode }, { caught?: string }> {
  state: { caught?: string } = {};
  static getDerivedStateFromError(error: Error) {
    return { caught: error.message };
  }
  render() {
    return this.state.caught ? <p id="outer">{this.state.caught}</p> : this.props.children;
  }
}

function Broken(): ReactNode {
  throw new Error('a fault of the page itself');
}

describe('PageLoadBoundary', () => {
  it('passes faults other than fetching on to the boundaries further out', () => {
    const errors = vi.spyOn(console, 'error').mockImplementation(() => undefined);
    try {
      renderWithApp(<OuterBoundary>{inBoundary(<Broken />)}</OuterBoundary>);
      expect(document.getElementById('pageLoadFailed')).toBeNull();
      expect(document.getElementById('outer')?.textContent).toBe('a fault of the page itself');
    } finally {
      errors.mockRestore();
    }
  });
});
