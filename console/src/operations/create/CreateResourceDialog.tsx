// The create resource hierarchy wizard: server and kit, the kit's required and additional
// settings, confirmation, and the streamed result, offering to extend the new hierarchy.
import Box from '@mui/material/Box';
import Button from '@mui/material/Button';
import { useMemo } from 'react';
import { Message } from '../../core/i18n/Message';
import { ErrorList } from '../../core/shell/notifications/ErrorList';
import { uiActions } from '../../core/shell/uiSlice';
import { useAppDispatch, useAppSelector } from '../../core/store/hooks';
import { isQVSOLO } from '../../core/store/qv/qvSelectors';
import { findKitDescriptor } from '../../kits/registry';
import { OperationDialog } from '../actions/OperationDialog';
import { createFormKitSelector, createProgressEventSelector } from '../kitform/accessors';
import { createFormActions } from '../kitform/createFormSlice';
import { CREATE_STEP, CreateStepButtons } from '../kitform/CreateStepButtons';
import { CancelConfirmation } from './CancelConfirmation';
import { ConfirmStep } from './ConfirmStep';
import { FormStep } from './FormStep';
import { ResultStep } from './ResultStep';
import { SelectStep } from './SelectStep';
import { useCreateWizard, type CreateWizardHost } from './useCreateWizard';
import { CREATE_STEPS, createdTagOf, isKitChosen } from './wizardRules';

export interface CreateResourceDialogProps extends CreateWizardHost {
  /** Opens the extend wizard for the hierarchy just created (the tag is "" when none was reported). */
  onClickExtendResource: (server: string, tag: string) => void;
}

const ANNOUNCED_EXTEND = { key: 'EXTEND', labelKey: 'Extend' };

/** The Select step's button bar: Next once a kit is chosen. */
function SelectStepButtons() {
  const kit = useAppSelector(createFormKitSelector);
  return <CreateStepButtons validNext={() => isKitChosen(kit)} />;
}

export default function CreateResourceDialog(props: CreateResourceDialogProps) {
  const { open, onClickExtendResource } = props;
  const dispatch = useAppDispatch();
  const kit = useAppSelector(createFormKitSelector);
  const openCancel = useAppSelector((state) => state.ui.resourceCreateForm.openCancel);
  const solo = useAppSelector(isQVSOLO);
  const output = useAppSelector(createProgressEventSelector);
  const components = useMemo(
    () => findKitDescriptor(kit.application, kit.resource).getKitCreateComponents(),
    [kit.application, kit.resource],
  );
  const wizard = useCreateWizard(props, components);
  const { activeStep, loading, success } = wizard;
  const onResult = activeStep === CREATE_STEP.RESULT;

  const askToCancel = () => {
    dispatch(createFormActions.setBackFromNextForm(true));
    dispatch(uiActions.setResourceCreateForm({ openCancel: true }));
  };

  const resultButtons = (
    <Box sx={{ display: 'flex', gap: 1, width: '100%' }}>
      <Button id="createAnotherResourceButton" variant="outlined" disabled={loading} onClick={wizard.createAnother}>
        <Message id="CreateAnotherResource" elementId="createAnotherResourceLabel" />
      </Button>
      <Box sx={{ flexGrow: 1 }} />
      {!solo && (
        <Button
          id="createExtendButton"
          variant="contained"
          disabled={loading || !success}
          onClick={() => {
            onClickExtendResource(wizard.server, createdTagOf(output));
            wizard.close();
          }}
        >
          <Message id="Extend" elementId="createExtendLabel" />
        </Button>
      )}
      <Button id="createCloseButton" variant="outlined" disabled={loading} onClick={wizard.close}>
        <Message id="Close" elementId="createCloseLabel" />
      </Button>
    </Box>
  );

  const { actions, content } = (() => {
    switch (activeStep) {
      case CREATE_STEP.SELECT:
        return { actions: <SelectStepButtons />, content: <SelectStep /> };
      case CREATE_STEP.REQUIRED:
        return { actions: <components.required.actions />, content: <FormStep step="required" Form={components.required.component} /> };
      case CREATE_STEP.OPTIONS:
        return { actions: <components.options.actions />, content: <FormStep step="options" Form={components.options.component} /> };
      case CREATE_STEP.CONFIRM:
        return { actions: <components.confirm.actions />, content: <ConfirmStep Summary={components.confirm.component} /> };
      default:
        return { actions: resultButtons, content: <ResultStep loading={loading} success={success} /> };
    }
  })();

  return (
    <>
      <OperationDialog
        open={open && !openCancel}
        keepMounted
        dialogId="CreateResourceDialog"
        idPrefix="CreateResource"
        titleKey="CreateResource"
        steps={CREATE_STEPS}
        announcedStep={solo ? undefined : ANNOUNCED_EXTEND}
        activeStep={activeStep}
        busy={loading}
        status={onResult ? (success ? 'SUCCESS' : 'FAILED') : undefined}
        closeDisabled={loading}
        closeHidden={onResult && loading}
        onClose={onResult ? wizard.close : askToCancel}
        actions={open ? actions : null}
        maxWidth="xl"
      >
        {open && (
          <Box sx={{ display: 'flex', flexDirection: 'column', gap: 2 }}>
            {!onResult && <ErrorList />}
            {content}
          </Box>
        )}
      </OperationDialog>
      <CancelConfirmation
        open={open && openCancel}
        onBack={() => dispatch(uiActions.setResourceCreateForm({ openCancel: false }))}
        onExit={wizard.close}
      />
    </>
  );
}
