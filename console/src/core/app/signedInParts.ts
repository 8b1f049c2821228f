// The parts a user sees first after signing in, fetched apart from the sign-in page's script.
// The kit catalogue comes with the frame, so every signed-in page finds the kits registered.
import { lazyComponent } from './lazyComponent';
import { ResourceTreePage } from '../../views/pageRoutes';

export const SignedInFrame = lazyComponent(
  () => Promise.all([import('../shell/frame/SignedInFrame'), import('../../kits/catalogue')]),
  ([frame, kits]) => {
    kits.registerKits();
    return frame.SignedInFrame;
  },
);

/** Fetches the frame and the landing page (the resource tree) while the sign-in runs. */
export function preloadLanding(): void {
  void Promise.all([SignedInFrame.preload(), ResourceTreePage.preload()]).catch(() => {
    // Drawing them fetches again and reports a failure there.
  });
}
