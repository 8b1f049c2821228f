// The dialogs of the resource properties page, each for the shown resource: edit properties,
// reorder priorities and the kit's actions. Which one is open lives in the ui store.
import { useEffect, useRef } from 'react';
import { clearError } from '../../core/notifications/notificationsSlice';
import { OnceOpened } from '../../core/shell/dialog/OnceOpened';
import { uiActions } from '../../core/shell/uiSlice';
import { useAppDispatch, useAppSelector } from '../../core/store/hooks';
import { LazyEditPropertiesDialog, LazyReorderPrioritiesDialog } from '../../operations/properties/LazyDialogs';
import { DIALOG_RESET_MS } from '../menus/menuState';
import { KitActionDialog } from '../menus/KitActionDialog';
import type { EquivalencyRow, ShownResource } from './propertyRecord';

export interface PropertiesDialogsProps {
  shown: ShownResource;
  rows: EquivalencyRow[];
  onReload: (afterKitAction?: boolean) => void;
}

export function PropertiesDialogs({ shown, rows, onReload }: PropertiesDialogsProps) {
  const dispatch = useAppDispatch();
  const open = useAppSelector((state) => state.ui.propertiesModalOpen);
  const timer = useRef<number>();
  useEffect(() => () => window.clearTimeout(timer.current), []);

  const close = () => {
    dispatch(uiActions.setPropertiesModalOpen({ editProperties: false, reorderEquivs: false, resourceAction: false, resourceActionType: undefined }));
    window.clearTimeout(timer.current);
    timer.current = window.setTimeout(() => dispatch(clearError()), DIALOG_RESET_MS);
  };

  return (
    <>
      <OnceOpened open={open.editProperties}>
        <LazyEditPropertiesDialog open={open.editProperties} server={shown.server} resource={shown.tag} onCancel={close} onReload={() => onReload()} />
      </OnceOpened>
      <OnceOpened open={open.reorderEquivs}>
        <LazyReorderPrioritiesDialog
          open={open.reorderEquivs}
          server={shown.server}
          resource={shown.tag}
          properties={rows}
          onCancel={close}
          onReload={() => onReload()}
        />
      </OnceOpened>
      <OnceOpened open={open.resourceAction}>
        <KitActionDialog
          open={open.resourceAction}
          server={shown.server}
          tag={shown.tag}
          type={open.resourceActionType}
          onCancel={close}
          onReload={() => onReload(true)}
        />
      </OnceOpened>
    </>
  );
}
